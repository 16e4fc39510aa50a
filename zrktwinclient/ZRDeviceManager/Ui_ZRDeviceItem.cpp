/*
 * Builds the widget tree of one device row and fills in its translated text. setupUi runs once per
 * row: it works from the outer card inwards, names the widgets that its style sheets select by
 * name, then calls retranslateUi and shows page 0. The members are plain pointers; the widgets
 * belong to their Qt parents and are deleted with the row, so the pointers must not be used after
 * that. retranslateUi can run again later, but only after setupUi, because it uses the labels
 * without checking them.
 */
#include "zrktwinclient/ZRDeviceManager/Ui_ZRDeviceItem.h"

#include "platform/Formkit/TextTruncLabel.h"
#include "platform/Formkit/ZRLoadingLabel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The object name ties a frame to its style: the sheets below select with QFrame#name, and their
// border:none rules remove the raised panel look set here. Renaming a frame means changing its
// selector too.
QFrame* NewFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Passing the widget to the constructor installs the layout on it, so this works once per widget;
// Qt refuses a second layout. Spacing and margins are set even when zero, because the platform
// style's defaults would otherwise add gaps.
template <typename Layout>
Layout* NewLayout(QWidget* on, const char* name, int left = 0, int top = 0, int right = 0, int bottom = 0)
{
    auto* layout = new Layout(on);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

// Makes one sheet that covers all device types, so the picture is chosen by the label's dynamic
// "device" property and not by code. Qt matches property selectors when it polishes a widget, so
// after a change of the property on a visible label the style has to be applied again.
QString IconSheet()
{
    struct Icon {
        const char* types;
        const char* image;
    };
    static const Icon icons[] = {
        {"1,2,7", "device_phone.png"},   {"3,4,5,6", "device_pc.png"},       {"8,9", "device_chrome.png"},
        {"10", "device_airplay.png"},    {"11", "device_tarvokdongle.png"}, {"12", "device_miracast.png"},
        {"13", "device_roz.png"},
    };
    QString sheet = QStringLiteral("QLabel#deviceIconLabel\n{\nborder:none;\n}\n");
    for (const Icon& icon : icons) {
        // Each listed number becomes its own rule: "1,2,7" gives three rules, for device="1", "2"
        // and "7", which all show device_phone.png. A number found in no list matches only the
        // border:none rule and shows no picture.
        for (const QString& type : QString::fromLatin1(icon.types).split(QLatin1Char(','))) {
            sheet += QStringLiteral("QLabel#deviceIconLabel[device=\"%1\"] { border-image: "
                                    "url(:/ZRKTWinClient/Resources/device/%2); }\n")
                         .arg(type, QLatin1String(icon.image));
        }
    }
    return sheet;
}

// The picture is a border-image, which stretches to the button's 20 by 20 size, and the same
// "down" picture serves both hover and press. %1 puts the button's own name into all three
// selectors, so the sheet fits only the button it was made for.
QPushButton* NewIconButton(QWidget* parent, const char* name, const char* normal, const char* down)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(20, 20);
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton#%1{border:none;border-image:url(:/ZRKTWinClient/Resources/"
                                         "device/%2);}\nQPushButton#%1:hover,QPushButton#%1:pressed{border-image:"
                                         "url(:/ZRKTWinClient/Resources/device/%3);}")
                              .arg(QLatin1String(name), QLatin1String(normal), QLatin1String(down)));
    return button;
}

// Both spacers come back without an owner; the layout that gets one through addItem deletes it.
QSpacerItem* HorizontalSpacer() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }
QSpacerItem* VerticalSpacer() { return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding); }

}  // namespace

void Ui_ZRDeviceItem::setupUi(QWidget* ZRDeviceItem)
{
    // A name the caller has already given is kept. The white background below is bound to the name
    // ZRDeviceItem, so a row with another name does not get it.
    if (ZRDeviceItem->objectName().isEmpty())
        ZRDeviceItem->setObjectName(QStringLiteral("ZRDeviceItem"));
    ZRDeviceItem->resize(674, 152);
    // 62 is the 54 of contentFrame plus the outer layout's margins of 4 above and 4 below.
    ZRDeviceItem->setMinimumSize(0, 62);
    ZRDeviceItem->setMaximumSize(16777215, 16777215);
    ZRDeviceItem->setStyleSheet(QStringLiteral("QWidget#ZRDeviceItem\n{\nborder:none;\nbackground-color: #FFFFFF;\n}\n"));
    verticalLayout = NewLayout<QVBoxLayout>(ZRDeviceItem, "verticalLayout", 8, 4, 8, 4);

    frame_4 = NewFrame(ZRDeviceItem, "frame_4");
    // Eight-digit colours put alpha first: #33FFFFFF is white at 0x33, or 51 of 255, about 20
    // percent opaque.
    frame_4->setStyleSheet(QStringLiteral(
        "QFrame#frame_4\n{\n\tbackground-color: #FFFFFF;\n\tborder-bottom: 1px solid #33FFFFFF;\n\tborder-radius: 12px;\n}"));
    verticalLayout->addWidget(frame_4);
    verticalLayout_3 = NewLayout<QVBoxLayout>(frame_4, "verticalLayout_3");

    contentFrame = NewFrame(frame_4, "contentFrame");
    contentFrame->setMinimumHeight(54);
    contentFrame->setStyleSheet(QString());
    verticalLayout_3->addWidget(contentFrame);
    horizontalLayout_5 = NewLayout<QHBoxLayout>(contentFrame, "horizontalLayout_5");

    frame_3 = NewFrame(contentFrame, "frame_3");
    // The fixed 225 holds a left margin of 16, the icon's 30, a gap of 14 and the name's 155,
    // which makes 215; the trailing spacer takes the remaining 10. Widening the icon or the name
    // beyond that needs a wider frame.
    frame_3->setFixedWidth(225);
    frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{border:none;}"));
    horizontalLayout_5->addWidget(frame_3);
    verticalLayout_2 = NewLayout<QVBoxLayout>(frame_3, "verticalLayout_2", 16, 0, 0, 0);
    // This spacer and its twin after paddingFrame share the spare height equally and so keep the
    // 30 pixel strip centred.
    verticalLayout_2->addItem(VerticalSpacer());
    paddingFrame = NewFrame(frame_3, "paddingFrame");
    paddingFrame->setFixedHeight(30);
    paddingFrame->setStyleSheet(QStringLiteral("QFrame#paddingFrame{border:none;}"));
    verticalLayout_2->addWidget(paddingFrame);
    verticalLayout_2->addItem(VerticalSpacer());
    paddingFrame->raise();
    horizontalLayout = NewLayout<QHBoxLayout>(paddingFrame, "horizontalLayout");
    horizontalLayout->setSpacing(14);
    deviceIconLabel = new QLabel(paddingFrame);
    deviceIconLabel->setObjectName(QStringLiteral("deviceIconLabel"));
    deviceIconLabel->setFixedSize(30, 30);
    // No "device" property is set here, so the label stays without a picture until the row's code
    // sets one.
    deviceIconLabel->setStyleSheet(IconSheet());
    horizontalLayout->addWidget(deviceIconLabel);
    deviceNameLabel = new TextTruncLabel(paddingFrame);
    deviceNameLabel->setObjectName(QStringLiteral("deviceNameLabel"));
    deviceNameLabel->setFixedWidth(155);
    deviceNameLabel->setStyleSheet(QStringLiteral("TextTruncLabel#deviceNameLabel\n{\ncolor: #212224;\n}\n"));
    deviceNameLabel->setText(QStringLiteral("Device"));
    horizontalLayout->addWidget(deviceNameLabel);
    horizontalLayout->addItem(HorizontalSpacer());

    stackedWidget = new QStackedWidget(contentFrame);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setStyleSheet(QString());
    horizontalLayout_5->addWidget(stackedWidget);
    // The stretch of 1 to 2 has little say while frame_3 is fixed at 225 wide: the stacked widget
    // takes the rest of the row.
    horizontalLayout_5->setStretch(0, 1);
    horizontalLayout_5->setStretch(1, 2);

    // The page starts without a parent; stackedWidget->addWidget takes it over once it is filled.
    // The order of those calls sets the page numbers: page_3 becomes 0 and page_4 becomes 1.
    page_3 = new QWidget();
    page_3->setObjectName(QStringLiteral("page_3"));
    // An explicit direction stops the page, and the widgets in it, from being mirrored in a
    // right-to-left application.
    page_3->setLayoutDirection(Qt::LeftToRight);
    horizontalLayout_3 = NewLayout<QHBoxLayout>(page_3, "horizontalLayout_3");
    frame_2 = NewFrame(page_3, "frame_2");
    frame_2->setMinimumWidth(200);
    frame_2->setStyleSheet(QStringLiteral("QFrame#frame_2{border:none;}"));
    horizontalLayout_3->addWidget(frame_2);
    horizontalLayout_4 = NewLayout<QHBoxLayout>(frame_2, "horizontalLayout_4");
    frame_5 = NewFrame(frame_2, "frame_5");
    frame_5->setFixedHeight(24);
    frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5\n{\nborder:none;\nborder-left: 1px solid #EAECEF;\n}"));
    horizontalLayout_4->addWidget(frame_5);
    horizontalLayout_6 = NewLayout<QHBoxLayout>(frame_5, "horizontalLayout_6", 20, 0, 0, 0);
    label_2 = new QLabel(frame_5);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFixedHeight(24);
    // The badge's background is its text colour #2A73FF with alpha 0x1A, 26 of 255, so about 10
    // percent. The spacer after the label keeps this tint as wide as the text instead of the whole
    // frame.
    label_2->setStyleSheet(QStringLiteral("QLabel#label_2\n{\n\tcolor:#2A73FF;\n\tbackground-color: #1A2A73FF;\n\t"
                                          "padding-left:8px;\n\tpadding-right:8px;\n\tborder-radius:3px;\n}"));
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_6->addWidget(label_2);
    horizontalLayout_6->addItem(HorizontalSpacer());

    frame = NewFrame(page_3, "frame");
    // Of these 200 pixels the divider takes 1, the loading label, two buttons and gap label take
    // 20 each, and the right margin takes 18. That is 99, and the spacer's 101 push the controls
    // to the right edge.
    frame->setFixedWidth(200);
    frame->setStyleSheet(QStringLiteral("QFrame#frame{border:none;}"));
    horizontalLayout_3->addWidget(frame);
    horizontalLayout_3->setStretch(0, 1);
    horizontalLayout_3->setStretch(1, 1);
    horizontalLayout_2 = NewLayout<QHBoxLayout>(frame, "horizontalLayout_2", 0, 0, 18, 0);
    label_4 = new QLabel(frame);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setFixedSize(1, 24);
    label_4->setStyleSheet(QStringLiteral("QLabel#label_4\n{\nborder: 1px solid #EAECEF;\n}"));
    horizontalLayout_2->addWidget(label_4);
    horizontalLayout_2->addItem(HorizontalSpacer());
    loadingLabel = new ZRLoadingLabel(frame);
    loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    loadingLabel->setFixedSize(20, 20);
    horizontalLayout_2->addWidget(loadingLabel);
    viewButton = NewIconButton(frame, "viewButton", "icon_view_normal.png", "icon_view_down.png");
    horizontalLayout_2->addWidget(viewButton);
    // An empty label serves as the gap between the two buttons. It is a widget of its own, so
    // hiding viewButton does not remove the gap.
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedWidth(20);
    horizontalLayout_2->addWidget(label);
    disconnectButton = NewIconButton(frame, "disconnectButton", "icon_disconnect_normal.png", "icon_disconnect_down.png");
    horizontalLayout_2->addWidget(disconnectButton);
    stackedWidget->addWidget(page_3);

    page_4 = new QWidget();
    page_4->setObjectName(QStringLiteral("page_4"));
    gridLayout_4 = new QGridLayout(page_4);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(0);
    gridLayout_4->setContentsMargins(0, 0, 0, 0);
    // statusFrame gets neither a layout nor children here; it fills page 1 as an empty host for
    // the content added later.
    statusFrame = NewFrame(page_4, "statusFrame");
    statusFrame->setStyleSheet(QStringLiteral("QFrame#statusFrame{border:none;}"));
    gridLayout_4->addWidget(statusFrame, 0, 0);
    stackedWidget->addWidget(page_4);

    // The tip strip is a sibling of contentFrame, outside the stacked pages, so it can show under
    // either of them. It starts out visible, and hiding it takes its 36 pixels out of the layout.
    chromeCastFrame = NewFrame(frame_4, "chromeCastFrame");
    chromeCastFrame->setFixedHeight(36);
    chromeCastFrame->setStyleSheet(QStringLiteral("QFrame#chromeCastFrame{border:none;}"));
    verticalLayout_3->addWidget(chromeCastFrame);
    horizontalLayout_7 = NewLayout<QHBoxLayout>(chromeCastFrame, "horizontalLayout_7", 16, 0, 16, 0);
    frame_6 = NewFrame(chromeCastFrame, "frame_6");
    frame_6->setStyleSheet(QStringLiteral("QFrame#frame_6\n{\nborder:none;\nborder-top: 1px solid #EAECEF;\n}"));
    horizontalLayout_7->addWidget(frame_6);
    horizontalLayout_8 = NewLayout<QHBoxLayout>(frame_6, "horizontalLayout_8");
    chromeCastErrorIcon = new QLabel(frame_6);
    chromeCastErrorIcon->setObjectName(QStringLiteral("chromeCastErrorIcon"));
    chromeCastErrorIcon->setFixedSize(18, 18);
    chromeCastErrorIcon->setStyleSheet(QStringLiteral(
        "QLabel#chromeCastErrorIcon\n{\nborder-image: url(:/ZRKTWinClient/Resources/chromecast_error.png);\n}"));
    horizontalLayout_8->addWidget(chromeCastErrorIcon);
    chromeCastTipLabel = new QLabel(frame_6);
    chromeCastTipLabel->setObjectName(QStringLiteral("chromeCastTipLabel"));
    // The fixed height means that a long translation wraps inside the strip but cannot make the
    // row taller.
    chromeCastTipLabel->setFixedHeight(36);
    chromeCastTipLabel->setStyleSheet(
        QStringLiteral("QLabel#chromeCastTipLabel\n{\ncolor: #FB4A39;\nfont-size:9pt;\npadding-bottom:5px;\n}"));
    chromeCastTipLabel->setWordWrap(true);
    horizontalLayout_8->addWidget(chromeCastTipLabel);

    // This has to follow the creation of all the labels it writes to.
    retranslateUi(ZRDeviceItem);
    stackedWidget->setCurrentIndex(0);
    // Connects slots named on_object_signal by looking up child object names, so it comes last,
    // when the whole tree exists and is named.
    QMetaObject::connectSlotsByName(ZRDeviceItem);
}

// The source strings are keys, so without a matching translation the key itself, such as
// connect_linked, appears on screen. The device name and the current page are left alone, which
// lets a language change run this on a row in use.
void Ui_ZRDeviceItem::retranslateUi(QWidget*)
{
    label_2->setText(QCoreApplication::translate("ZRDeviceItem", "connect_linked"));
    chromeCastTipLabel->setText(QCoreApplication::translate("ZRDeviceItem", "request_chromecast_tips"));
    label_4->setText(QString());
    loadingLabel->setText(QString());
    label->setText(QString());
    disconnectButton->setText(QString());
    chromeCastErrorIcon->setText(QString());
}
