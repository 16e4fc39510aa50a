/*
 * Builds the notification window: icon and two text lines on the left, a request counter beside
 * them, and the accept and refuse buttons stacked on the right. setupUi runs once, creates these
 * from left to right, puts in placeholder texts and then calls retranslateUi, which sets only the
 * window title and the button texts. The code showing a notice fills in the rest through the
 * member pointers. Qt's parent chain owns the widgets, so the pointers end with the window.
 */
#include "zrktwinclient/ZRDeviceManager/Ui_ZRNotifyWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Two buttons of 55 make 110, which fits the 114 that shadowFrame's height of 120 leaves after its
// margins of 2 and 4. A taller button needs a taller window.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& style)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(128, 55);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

}  // namespace

// The frames' and pictures' rules are in the program's style sheet
// (ZRKTDevices.qss), so the pictures are read when a notice first shows.
// The text and button rules with lengths stay on their widgets, as before.
void Ui_ZRNotifyWindow::setupUi(QDialog* window)
{
    // Keeps a name the caller has already set; rules that select the window by ZRNotifyWindow
    // would then no longer match it.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("ZRNotifyWindow"));
    // The height repeats shadowFrame's fixed 120, since the outer layout adds no margins.
    window->resize(438, 120);
    horizontalLayout_3 = new QHBoxLayout(window);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);

    shadowFrame = new QFrame(window);
    shadowFrame->setObjectName(QStringLiteral("shadowFrame"));
    shadowFrame->setFixedHeight(120);
    shadowFrame->setFrameShape(QFrame::StyledPanel);
    shadowFrame->setFrameShadow(QFrame::Raised);
    horizontalLayout_3->addWidget(shadowFrame);
    horizontalLayout_2 = new QHBoxLayout(shadowFrame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 2, 6, 4);

    displayFrame = new QFrame(shadowFrame);
    displayFrame->setObjectName(QStringLiteral("displayFrame"));
    // The stretch gives displayFrame the width the fixed parts leave over: at 438 that is 438 - 6
    // - 45 - 128 = 259, before any frame borders. After the margin of 26, the icon's 58 and the
    // gap of 26, about 149 remain for the texts.
    horizontalLayout_2->addWidget(displayFrame, 1);
    horizontalLayout = new QHBoxLayout(displayFrame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(26);
    horizontalLayout->setContentsMargins(26, 20, 0, 20);
    deviceIconLabel = new QLabel(displayFrame);
    deviceIconLabel->setObjectName(QStringLiteral("deviceIconLabel"));
    deviceIconLabel->setFixedSize(58, 58);
    horizontalLayout->addWidget(deviceIconLabel);
    // Created without a parent and handed to the row by addLayout, which also takes ownership.
    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(4);
    deviceNameLabel = new QLabel(displayFrame);
    deviceNameLabel->setObjectName(QStringLiteral("deviceNameLabel"));
    // The two lines need at most 36 + 4 + 28 = 68 pixels, within the 74 left by the margins around
    // them.
    deviceNameLabel->setMaximumHeight(36);
    // Names of devices and files come from peers: never rich text.
    deviceNameLabel->setTextFormat(Qt::PlainText);
    deviceNameLabel->setStyleSheet(QStringLiteral("QLabel#deviceNameLabel{color:#212224;font-size:14px;}"));
    verticalLayout_3->addWidget(deviceNameLabel);
    requestTipLabel = new QLabel(displayFrame);
    requestTipLabel->setObjectName(QStringLiteral("requestTipLabel"));
    requestTipLabel->setMaximumHeight(28);
    requestTipLabel->setTextFormat(Qt::PlainText);
    verticalLayout_3->addWidget(requestTipLabel);
    horizontalLayout->addLayout(verticalLayout_3);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 1, 0, 0);
    // The counter is a child of shadowFrame, so it stands between the texts and the buttons and
    // not inside displayFrame. The expanding spacer below it holds it at the top.
    requestCountLabel = new QLabel(shadowFrame);
    requestCountLabel->setObjectName(QStringLiteral("requestCountLabel"));
    requestCountLabel->setFixedSize(45, 45);
    requestCountLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    verticalLayout->addWidget(requestCountLabel);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_2->addLayout(verticalLayout);

    controlFrame = new QFrame(shadowFrame);
    controlFrame->setObjectName(QStringLiteral("controlFrame"));
    controlFrame->setFixedWidth(128);
    horizontalLayout_2->addWidget(controlFrame);
    verticalLayout_2 = new QVBoxLayout(controlFrame);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    // The bottom border of this button draws the line between the two; the left borders of both
    // together separate them from the notice.
    acceptButton = NewButton(controlFrame, "acceptButton",
                             QStringLiteral("QPushButton\n{\n\tborder:none;\n\tborder-left: 1px solid #DADADA;\n\t"
                                            "border-bottom: 1px solid #DADADA;\n\tcolor:#2A73FF;\n}"));
    verticalLayout_2->addWidget(acceptButton);
    // On hover or press the text keeps its colour but fades: alpha 0x99 is 153 of 255, or 60
    // percent.
    refuseButton = NewButton(controlFrame, "refuseButton",
                             QStringLiteral("QPushButton\n{\n\tborder:none;\n\tmargin-bottom:2px;\n\t"
                                            "border-left: 1px solid #DADADA;\n\tcolor:#6F7377;\n}\n"
                                            "QPushButton:hover,QPushButton:pressed{color:#996F7377;}"));
    verticalLayout_2->addWidget(refuseButton);

    // Placeholders that every use replaces.
    deviceNameLabel->setText(QStringLiteral("Device"));
    requestTipLabel->setText(QStringLiteral("Request"));
    requestCountLabel->setText(QStringLiteral("1"));
    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

// Leaves the name, tip and counter alone, so a language change does not overwrite a notice on
// display; its tip keeps the old language until it is set again.
void Ui_ZRNotifyWindow::retranslateUi(QDialog* window)
{
    window->setWindowTitle(QCoreApplication::translate("ZRNotifyWindow", "app_name"));
    acceptButton->setText(QCoreApplication::translate("ZRNotifyWindow", "accept"));
    refuseButton->setText(QCoreApplication::translate("ZRNotifyWindow", "reject"));
}
