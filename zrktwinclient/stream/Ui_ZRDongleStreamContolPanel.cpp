/*
 * Builds a column of casting settings: a heading, two picture-quality choices and three on/off
 * rows for touch, keep-ratio and extend. setupUi creates the widgets from top to bottom, since
 * each addition to the vertical layout goes below the last, and then calls retranslateUi for the
 * texts. The helpers return a styled widget for setupUi to store in a field. No signals are
 * connected here, so the form sets looks and starting states and leaves the reactions to its user.
 */
#include "zrktwinclient/stream/Ui_ZRDongleStreamContolPanel.h"

#include "platform/Formkit/ClickableLabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QString kFrameSheet = QStringLiteral("border: 1px solid #dddddd;");
const QString kRowText = QStringLiteral("font: 16pt;\ncolor:#666666;\nborder: none;");
const QString kNote = QStringLiteral("font: 12pt;\ncolor:#999999;");

// The switch look of a check box: 66 × 26, off and on pictures.
QString SwitchSheet(const char* name)
{
    // arg replaces every %1 with the name, so all the rules address the one check box. The
    // indicator is as large as the box itself, 66 by 26, so the picture fills the control.
    return QStringLiteral("QCheckBox#%1::indicator{width:66px;height:26px;}\n"
                          "QCheckBox#%1::indicator:unchecked{border-image:url(:/ZRKTWinClient/Resources/switch_off#2x.png);}\n"
                          "QCheckBox#%1::indicator:checked{border-image:url(:/ZRKTWinClient/Resources/switch_on#2x.png);}\n"
                          "QCheckBox#%1{border: none;}")
        .arg(QLatin1String(name));
}

// An empty label used as a vertical gap. The height is fixed by default; with minimum true it is a
// lower bound, and the gap may stretch when there is height to spare.
QLabel* Gap(QWidget* parent, const char* name, int height, bool minimum = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    if (minimum)
        label->setMinimumHeight(height);
    else
        label->setFixedHeight(height);
    return label;
}

// layout is set by this call, so the caller's pointer must not be used before it. rightMargin
// depends on the content: 20 beside a 23-pixel flag label, 8 beside a 66-pixel switch.
QFrame* Row(QWidget* parent, const char* name, const char* layoutName, QHBoxLayout*& layout, int rightMargin)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFixedSize(450, 48);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // The selector limits the border to the row frame. A QLabel is a QFrame too, so without the
    // name the rule would also reach the labels inside.
    frame->setStyleSheet(QStringLiteral("QFrame#%1{%2}").arg(QLatin1String(name), kFrameSheet));
    layout = new QHBoxLayout(frame);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(6, 0, rightMargin, 0);
    return frame;
}

// Created without text: the caption beside it is a separate label, so clicking the caption does
// not toggle the box. A new box starts unchecked and shows the off picture.
QCheckBox* Switch(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(66, 26);
    box->setStyleSheet(SwitchSheet(name));
    return box;
}

QLabel* Text(QWidget* parent, const char* name, const QString& sheet)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(sheet);
    return label;
}

QLabel* Note(QWidget* parent, const char* name)
{
    QLabel* label = Text(parent, name, kNote);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

}  // namespace

void Ui_ZRDongleStreamContolPanel::setupUi(QWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("ZRDongleStreamContolPanel"));
    panel->resize(802, 615);
    panel->setMinimumSize(0, 0);
    panel->setMaximumSize(16777215, 16777215);
    // Reaches the panel and everything in it. A widget's own sheet wins over one inherited from a
    // parent, which is how the row frames still get their border.
    panel->setStyleSheet(QStringLiteral("QWidget\n{\n\tborder: none;\n}"));

    layoutWidget = new QWidget(panel);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // Placed by hand, not by a layout on the panel, so the column stays at x 240 and 452 wide
    // however the panel is resized. The rows, 450 wide, fit inside.
    layoutWidget->setGeometry(240, 0, 452, 726);
    verticalLayout = new QVBoxLayout(layoutWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed));

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(10);
    // This spacer and its twin after the title share the spare width, which centres the icon and
    // title as a pair.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    label = Text(layoutWidget, "label",
                 QStringLiteral("border-image: url(:/ZRKTWinClient/Resources/dongle_successful.png);"));
    label->setFixedSize(24, 24);
    horizontalLayout->addWidget(label);
    label_2 = Text(layoutWidget, "label_2", QStringLiteral("font: 22pt;\ncolor:#666666;"));
    horizontalLayout->addWidget(label_2);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);

    verticalLayout->addWidget(paddinglabel3 = Gap(layoutWidget, "paddinglabel3", 16));
    verticalLayout->addWidget(label_3 = Text(layoutWidget, "label_3", kNote));
    verticalLayout->addWidget(paddinglabel3_2 = Gap(layoutWidget, "paddinglabel3_2", 16));

    hdFrame = Row(layoutWidget, "hdFrame", "horizontalLayout_4", horizontalLayout_4, 20);
    highQualityTextLabel = new ClickableLabel(hdFrame);
    highQualityTextLabel->setObjectName(QStringLiteral("highQualityTextLabel"));
    highQualityTextLabel->setStyleSheet(kRowText);
    highQualityTextLabel->setCursor(Qt::PointingHandCursor);
    horizontalLayout_4->addWidget(highQualityTextLabel);
    // Gets a size but no picture or text, neither here nor in retranslateUi.
    highQualityFlagLabel = new ClickableLabel(hdFrame);
    highQualityFlagLabel->setObjectName(QStringLiteral("highQualityFlagLabel"));
    highQualityFlagLabel->setFixedSize(23, 16);
    highQualityFlagLabel->setCursor(Qt::ArrowCursor);
    horizontalLayout_4->addWidget(highQualityFlagLabel);
    verticalLayout->addWidget(hdFrame);

    autoFrame = Row(layoutWidget, "autoFrame", "horizontalLayout_15", horizontalLayout_15, 20);
    lowQualityTextLabel = new ClickableLabel(autoFrame);
    lowQualityTextLabel->setObjectName(QStringLiteral("lowQualityTextLabel"));
    lowQualityTextLabel->setStyleSheet(kRowText);
    lowQualityTextLabel->setCursor(Qt::PointingHandCursor);
    horizontalLayout_15->addWidget(lowQualityTextLabel);
    lowQualityFlagLabel = new ClickableLabel(autoFrame);
    lowQualityFlagLabel->setObjectName(QStringLiteral("lowQualityFlagLabel"));
    lowQualityFlagLabel->setFixedSize(23, 16);
    lowQualityFlagLabel->setCursor(Qt::ArrowCursor);
    horizontalLayout_15->addWidget(lowQualityFlagLabel);
    verticalLayout->addWidget(autoFrame);

    verticalLayout->addWidget(paddinglabel2 = Gap(layoutWidget, "paddinglabel2", 30));

    touchFrame = Row(layoutWidget, "touchFrame", "horizontalLayout_22", horizontalLayout_22, 8);
    // The switch has a fixed width, so this label takes the rest of the row and the switch sits at
    // the right end.
    horizontalLayout_22->addWidget(label_33 = Text(touchFrame, "label_33", kRowText));
    horizontalLayout_22->addWidget(allowTouchCheckBox = Switch(touchFrame, "allowTouchCheckBox"));
    verticalLayout->addWidget(touchFrame);
    verticalLayout->addWidget(paddinglabel3_3 = Gap(layoutWidget, "paddinglabel3_3", 10));
    verticalLayout->addWidget(label_13 = Note(layoutWidget, "label_13"));
    verticalLayout->addWidget(paddinglabel1 = Gap(layoutWidget, "paddinglabel1", 30));

    touchFrame_3 = Row(layoutWidget, "touchFrame_3", "horizontalLayout_25", horizontalLayout_25, 8);
    horizontalLayout_25->addWidget(label_37 = Text(touchFrame_3, "label_37", kRowText));
    horizontalLayout_25->addWidget(keepRatioCheckBox = Switch(touchFrame_3, "keepRatioCheckBox"));
    verticalLayout->addWidget(touchFrame_3);
    verticalLayout->addWidget(paddinglabel3_4 = Gap(layoutWidget, "paddinglabel3_4", 10));
    verticalLayout->addWidget(label_15 = Note(layoutWidget, "label_15"));
    // Named like the text labels but made as a gap of at least 10 pixels; retranslateUi gives it
    // no text.
    verticalLayout->addWidget(label_4 = Gap(layoutWidget, "label_4", 10, true));

    touchFrame_4 = Row(layoutWidget, "touchFrame_4", "horizontalLayout_26", horizontalLayout_26, 8);
    horizontalLayout_26->addWidget(label_38 = Text(touchFrame_4, "label_38", kRowText));
    horizontalLayout_26->addWidget(ExtendCheckBox = Switch(touchFrame_4, "ExtendCheckBox"));
    verticalLayout->addWidget(touchFrame_4);
    // Takes up leftover height so the rows stay packed at the top. The fixed rows and gaps need
    // 402 of the column's 726 pixels, before the heading and notes are counted.
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi(panel);
}

// The argument is unused because no window title is set. setupUi must have run first.
void Ui_ZRDongleStreamContolPanel::retranslateUi(QWidget*)
{
    // Must equal the context in the translations; otherwise raw ids such as mirror_touch appear on
    // screen.
    const char* context = "ZRDongleStreamContolPanel";
    label_2->setText(QCoreApplication::translate(context, "screen_sharing"));
    label_3->setText(QCoreApplication::translate(context, "mirror_quality"));
    highQualityTextLabel->setText(QCoreApplication::translate(context, "mirror_high_quality"));
    lowQualityTextLabel->setText(QCoreApplication::translate(context, "mirror_low_quality"));
    label_33->setText(QCoreApplication::translate(context, "mirror_touch"));
    label_13->setText(QCoreApplication::translate(context, "mirror_always_control"));
    label_37->setText(QCoreApplication::translate(context, "screen_keepratio"));
    label_15->setText(QCoreApplication::translate(context, "screen_notsupport"));
    label_38->setText(QCoreApplication::translate(context, "dongle_expand_mode"));
}
