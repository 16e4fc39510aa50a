#include "zrktwinclient/ZRDeviceManager/Ui_ZRRequestFrame.h"

#include "platform/Formkit/ZRLoadingLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>

namespace {

const char kStyle[] =
    "QFrame#frame_2[status=\"normal\"]{border:none;}\n"
    "QFrame#frame_2[status=\"moreItem\"]{border:none;border-top:1px solid #EAECEF;}\n"
    "QFrame#frame,QFrame#controlFrame{border:none;}\n"
    "QFrame#frame_3{border:none;border-left:1px solid #EAECEF;}\n"
    "QLabel#label_2{border:1px solid #EAECEF;}\n"
    "QLabel#requestTipLabel[status=\"request\"]{color:#9196A0;background-color:#1A9196A0;"
    "padding-left:8px;padding-right:8px;border-radius:3px;}\n"
    "QLabel#requestTipLabel[status=\"positive\"]{color:#01D3A2;background-color:#1A01D3A2;"
    "padding-left:8px;padding-right:8px;border-radius:3px;}\n"
    "QLabel#requestTipLabel[status=\"reverse\"]{color:#FDB314;background-color:#1AFDB314;"
    "padding-left:8px;padding-right:8px;border-radius:3px;}\n"
    "QPushButton#acceptButton,QPushButton#refuseButton{border:none;}\n"
    "QPushButton#acceptButton[status=\"accept\"]{border-image:url(:/ZRKTWinClient/Resources/device/icon_accept_normal.png);}\n"
    "QPushButton#acceptButton[status=\"accept\"]:hover,QPushButton#acceptButton[status=\"accept\"]:pressed"
    "{border-image:url(:/ZRKTWinClient/Resources/device/icon_accept_down.png);}\n"
    "QPushButton#acceptButton[status=\"touch\"]{border-image:url(:/ZRKTWinClient/Resources/device/icon_touch_normal.png);}\n"
    "QPushButton#acceptButton[status=\"touch\"]:hover,QPushButton#acceptButton[status=\"touch\"]:pressed"
    "{border-image:url(:/ZRKTWinClient/Resources/device/icon_touch_down.png);}\n"
    "QPushButton#acceptButton[status=\"touch_selected\"]"
    "{border-image:url(:/ZRKTWinClient/Resources/device/icon_touch_selected_normal.png);}\n"
    "QPushButton#acceptButton[status=\"touch_selected\"]:hover,"
    "QPushButton#acceptButton[status=\"touch_selected\"]:pressed"
    "{border-image:url(:/ZRKTWinClient/Resources/device/icon_touch_selected_down.png);}\n"
    "QPushButton#refuseButton[status=\"request\"]{border-image:url(:/ZRKTWinClient/Resources/device/icon_reject_normal.png);}\n"
    "QPushButton#refuseButton[status=\"request\"]:hover,QPushButton#refuseButton[status=\"request\"]:pressed"
    "{border-image:url(:/ZRKTWinClient/Resources/device/icon_reject_down.png);}\n"
    "QPushButton#refuseButton[status=\"working\"]{border-image:url(:/ZRKTWinClient/Resources/device/icon_ternimate_normal.png);}\n"
    "QPushButton#refuseButton[status=\"working\"]:hover,QPushButton#refuseButton[status=\"working\"]:pressed"
    "{border-image:url(:/ZRKTWinClient/Resources/device/icon_ternimate_down.png);}\n";

QFrame* NewFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QHBoxLayout* NewRow(QWidget* on, const char* name)
{
    auto* layout = new QHBoxLayout(on);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

}  // namespace

void Ui_ZRRequestFrame::setupUi(QFrame* ZRRequestFrame)
{
    if (ZRRequestFrame->objectName().isEmpty())
        ZRRequestFrame->setObjectName(QStringLiteral("ZRRequestFrame"));
    ZRRequestFrame->resize(418, 50);
    ZRRequestFrame->setFixedHeight(50);
    ZRRequestFrame->setStyleSheet(QLatin1String(kStyle));
    horizontalLayout = NewRow(ZRRequestFrame, "horizontalLayout");

    frame_2 = NewFrame(ZRRequestFrame, "frame_2");
    frame_2->setProperty("status", QStringLiteral("normal"));
    horizontalLayout->addWidget(frame_2);
    horizontalLayout_2 = NewRow(frame_2, "horizontalLayout_2");

    frame = NewFrame(frame_2, "frame");
    frame->setMinimumWidth(200);
    horizontalLayout_2->addWidget(frame);
    horizontalLayout_3 = NewRow(frame, "horizontalLayout_3");
    frame_3 = NewFrame(frame, "frame_3");
    frame_3->setFixedHeight(26);
    horizontalLayout_3->addWidget(frame_3);
    horizontalLayout_4 = NewRow(frame_3, "horizontalLayout_4");
    requestTipLabel = new QLabel(frame_3);
    requestTipLabel->setObjectName(QStringLiteral("requestTipLabel"));
    requestTipLabel->setFixedHeight(24);
    requestTipLabel->setTextFormat(Qt::PlainText);
    requestTipLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_4->addWidget(requestTipLabel);
    horizontalLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    controlFrame = NewFrame(frame_2, "controlFrame");
    controlFrame->setFixedWidth(200);
    horizontalLayout_2->addWidget(controlFrame);
    horizontalLayout_5 = NewRow(controlFrame, "horizontalLayout_5");
    horizontalLayout_5->setContentsMargins(0, 0, 18, 0);
    label_2 = new QLabel(controlFrame);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFixedSize(1, 24);
    horizontalLayout_5->addWidget(label_2);
    horizontalLayout_5->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    acceptButton = new QPushButton(controlFrame);
    acceptButton->setObjectName(QStringLiteral("acceptButton"));
    acceptButton->setFixedSize(20, 20);
    acceptButton->setCursor(Qt::PointingHandCursor);
    horizontalLayout_5->addWidget(acceptButton);
    label = new QLabel(controlFrame);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedSize(20, 20);
    horizontalLayout_5->addWidget(label);
    refuseButton = new QPushButton(controlFrame);
    refuseButton->setObjectName(QStringLiteral("refuseButton"));
    refuseButton->setFixedSize(20, 20);
    refuseButton->setCursor(Qt::PointingHandCursor);
    horizontalLayout_5->addWidget(refuseButton);
    loadingLabel = new ZRLoadingLabel(controlFrame);
    loadingLabel->setObjectName(QStringLiteral("loadingLabel"));
    loadingLabel->setFixedSize(20, 20);
    loadingLabel->hide();
    horizontalLayout_5->addWidget(loadingLabel);

    retranslateUi(ZRRequestFrame);
    QMetaObject::connectSlotsByName(ZRRequestFrame);
}

void Ui_ZRRequestFrame::retranslateUi(QFrame*)
{
    requestTipLabel->setText(QString());
    label_2->setText(QString());
    acceptButton->setText(QString());
    label->setText(QString());
    refuseButton->setText(QString());
}
