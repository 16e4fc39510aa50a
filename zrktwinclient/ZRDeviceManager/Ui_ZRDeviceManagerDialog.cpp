/*
 * Builds the device manager page, a header strip over a stack of two pages, and sets its
 * translated text. setupUi runs once on the dialog: it creates the header, then the empty page and
 * the device list page in that order, calls retranslateUi and starts on the empty page. Filling
 * the list and switching to it are left to the code that uses the form. The dialog owns the
 * widgets through Qt's parent chain, so the member pointers are valid only while it lives.
 */
#include "zrktwinclient/ZRDeviceManager/Ui_ZRDeviceManagerDialog.h"

#include "platform/Formkit/ZRListWidget.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The pictures are drawn as border-images stretched over the button, with one picture for both
// hover and press. The selectors contain the button's name, so a later rename would leave the
// button without its pictures.
QPushButton* NewImageButton(QWidget* parent, const char* name, const QString& normal, const QString& down)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(20, 20);
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton#%1{border:none;border-image:url(%2);}\n"
                                         "QPushButton#%1:hover,QPushButton#%1:pressed{border-image:url(%3);}")
                              .arg(QLatin1String(name), normal, down));
    return button;
}

// Adds the device picture folder to a bare file name. The back button's pictures lie one level
// higher, so they are given by full path instead.
QString Device(const char* image) { return QStringLiteral(":/ZRKTWinClient/Resources/device/") + QLatin1String(image); }

}  // namespace

void Ui_ZRDeviceManagerDialog::setupUi(QDialog* dialog)
{
    // The name is set only if the caller has not chosen one. The dialog's background rule below
    // selects ZRDeviceManagerDialog, so another name loses that colour.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ZRDeviceManagerDialog"));
    // The height of 606 is the top margin of 24, the header's 26 and the content's 556. Changing
    // one of these means changing the total as well.
    dialog->resize(800, 606);
    dialog->setFocusPolicy(Qt::NoFocus);
    dialog->setStyleSheet(
        QStringLiteral("QDialog#ZRDeviceManagerDialog\n{\n    border: none;\n\tbackground-color: #F7F9FB;\n}"));
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 24, 0, 0);

    backFrame = new QFrame(dialog);
    backFrame->setObjectName(QStringLiteral("backFrame"));
    backFrame->setFixedHeight(26);
    backFrame->setStyleSheet(QStringLiteral("QFrame#backFrame{border:none;}"));
    verticalLayout->addWidget(backFrame);
    horizontalLayout_2 = new QHBoxLayout(backFrame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(24);
    horizontalLayout_2->setContentsMargins(24, 0, 89, 0);
    closeButton = NewImageButton(backFrame, "closeButton", QStringLiteral(":/ZRKTWinClient/Resources/back#2x.png"),
                                 QStringLiteral(":/ZRKTWinClient/Resources/back_down#2x.png"));
    // Replaces the 20 by 20 that the helper has set; the border-image stretches to the new size
    // without further changes.
    closeButton->setFixedSize(24, 24);
    horizontalLayout_2->addWidget(closeButton);
    deviceManagerLabel = new QLabel(backFrame);
    deviceManagerLabel->setObjectName(QStringLiteral("deviceManagerLabel"));
    deviceManagerLabel->setFixedHeight(26);
    deviceManagerLabel->setTextFormat(Qt::PlainText);
    deviceManagerLabel->setStyleSheet(QStringLiteral("QLabel#deviceManagerLabel{color:#212224;}"));
    deviceManagerLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_2->addWidget(deviceManagerLabel);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The two buttons have a layout of their own so that the gap between them is 20 instead of the
    // header's 24. It is created without a parent and becomes part of the header through addLayout
    // below, while the buttons themselves are children of backFrame.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(20);
    quitCtrlButton = NewImageButton(backFrame, "quitCtrlButton", Device("icon_quit_ctrl_normal.png"),
                                    Device("icon_quit_ctrl_down.png"));
    horizontalLayout->addWidget(quitCtrlButton);
    disconnectAllButton = NewImageButton(backFrame, "disconnectAllButton", Device("icon_disconnect_normal.png"),
                                         Device("icon_disconnect_down.png"));
    horizontalLayout->addWidget(disconnectAllButton);
    horizontalLayout_2->addLayout(horizontalLayout);

    contentFrame = new QFrame(dialog);
    contentFrame->setObjectName(QStringLiteral("contentFrame"));
    contentFrame->setFixedSize(800, 556);
    // A sheet without a selector applies to the frame and to all widgets inside it, so pages and
    // rows placed here are transparent unless they bring a background rule of their own. The
    // border rule on stackedWidget spreads in the same way.
    contentFrame->setStyleSheet(QStringLiteral("background: transparent;\n"));
    verticalLayout->addWidget(contentFrame);
    verticalLayout_4 = new QVBoxLayout(contentFrame);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    // The side margins leave 800 - 63 - 63 = 674 pixels for the pages, the same width a device row
    // is first sized to. The height left is 556 - 20 - 24 = 512.
    verticalLayout_4->setContentsMargins(63, 20, 63, 24);
    stackedWidget = new QStackedWidget(contentFrame);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setStyleSheet(QStringLiteral("border: none;\n"));
    verticalLayout_4->addWidget(stackedWidget);

    // Both pages are created without a parent, and stackedWidget takes ownership when they are
    // added. The order of adding makes page_empty index 0 and page_devices index 1.
    page_empty = new QWidget();
    page_empty->setObjectName(QStringLiteral("page_empty"));
    gridLayout_2 = new QGridLayout(page_empty);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setHorizontalSpacing(0);
    gridLayout_2->setVerticalSpacing(30);
    gridLayout_2->setContentsMargins(0, 132, 0, 108);
    // Expanding spacers in columns 0 and 2 share the spare width and hold the 72 by 54 picture in
    // the middle column.
    gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    label_2 = new QLabel(page_empty);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFixedSize(72, 54);
    label_2->setStyleSheet(
        QStringLiteral("QLabel#label_2{border-image:url(:/ZRKTWinClient/Resources/device/icon_device_manager#2x.png);}"));
    gridLayout_2->addWidget(label_2, 0, 1);
    gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    label = new QLabel(page_empty);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    // The text spans all three columns; in column 1 alone a long translation would widen that
    // column and squeeze the spacers.
    gridLayout_2->addWidget(label, 1, 0, 1, 3);
    stackedWidget->addWidget(page_empty);

    page_devices = new QWidget();
    page_devices->setObjectName(QStringLiteral("page_devices"));
    verticalLayout_2 = new QVBoxLayout(page_devices);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(page_devices);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // With the horizontal bar off, content wider than the viewport cannot be reached by a scroll
    // bar. The resizable setting below makes the list follow the viewport's width, so the rows
    // have to fit into it.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The arrow buttons are reduced to nothing, which leaves a bar 4 pixels wide. The handle's
    // minimum of 72 keeps it large enough to grab when the list is long.
    scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea{border:none;background:transparent;}\n"
        "QScrollBar:vertical{width:4px;margin-top:10px;background:transparent;}\n"
        "QScrollBar::handle:vertical{border:none;min-height:72px;background:#575E8D;}\n"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;width:0px;}\n"
        "QScrollBar::up-arrow:vertical,QScrollBar::down-arrow:vertical{height:0px;width:0px;}\n"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"));
    listWidget = new ZRListWidget();
    listWidget->setObjectName(QStringLiteral("listWidget"));
    // Only a starting size: once the list is in the scroll area, the resizable setting governs its
    // geometry.
    listWidget->setGeometry(0, 0, 100, 30);
    // The scroll area takes ownership of the list, which was created without a parent.
    scrollArea->setWidget(listWidget);
    verticalLayout_2->addWidget(scrollArea);
    stackedWidget->addWidget(page_devices);

    retranslateUi(dialog);
    stackedWidget->setCurrentIndex(0);
    // Finds slots by the object names of the children, so it needs the complete, named tree.
    QMetaObject::connectSlotsByName(dialog);
}

// Can run again on a language change, since it touches neither the current page nor the rows. The
// window title is a fixed string and stays the same in all languages; the title the page shows is
// deviceManagerLabel's. The picture buttons get empty text so that nothing is drawn over their
// images.
void Ui_ZRDeviceManagerDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QStringLiteral("ZRDeviceManagerDialog"));
    deviceManagerLabel->setText(QCoreApplication::translate("ZRDeviceManagerDialog", "devices_manager_title"));
    closeButton->setText(QString());
    quitCtrlButton->setText(QString());
    disconnectAllButton->setText(QString());
    label_2->setText(QString());
    label->setText(QCoreApplication::translate("ZRDeviceManagerDialog", "device_empty"));
}
