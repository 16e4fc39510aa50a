/*
 * Builds the fixed 254 by 140 popup that offers three clarity choices and an aspect-ratio switch.
 * setupUi creates the tree from the outside in: the arrow row, then the frame holding the clarity
 * block above the aspect-ratio block, and it ends by calling retranslateUi, which needs the
 * widgets to exist. Widgets belong to their Qt parents, so they go away with the top widget, and
 * the form's pointers are then no longer valid.
 */
#include "zrktwinclient/stream/Ui_ZRMirrorToolbarMore.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Style rules such as QFrame#frame_aspect_ratio find a panel by this object name, so name and rule
// must match exactly. The parent owns the frame.
QFrame* MakePanel(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Works on a copy of the widget's current font, so family and weight stay as they are and only the
// point size changes; the caller has to hand the result back through setFont.
QFont PointFont(const QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    return font;
}

// The indicator follows the checked state and the button's "able" property;
// without "able" (before the first clarity is set) no image applies.
QString IndicatorStyle(const char* name)
{
    const QString selector = QStringLiteral("QRadioButton#%1").arg(QLatin1String(name));
    const QString base = QStringLiteral(":/ZRKTWinClient/Resources/");
    // One arg call replaces %1 and %2 together. For radioButton_HD, checked and with able true,
    // the image is :/ZRKTWinClient/Resources/mirror_toolbar_clarity_select.png. Qt matches the
    // able property when it polishes the widget, so code that changes able later must have the
    // style applied again before the picture follows.
    return QStringLiteral(
               "%1::indicator{width:16px;height:16px;}\n"
               "%1[able=\"true\"]::indicator:checked{border-image:url(%2mirror_toolbar_clarity_select.png);}\n"
               "%1[able=\"true\"]::indicator:unchecked{border-image:url(%2mirror_toolbar_clarity.png);}\n"
               "%1[able=\"false\"]::indicator:checked{border-image:url(%2mirror_toolbar_clarity_select_disable.png);}\n"
               "%1[able=\"false\"]::indicator:unchecked{border-image:url(%2mirror_toolbar_clarity_disable.png);}")
        .arg(selector, base);
}

// The name serves as object name and as selector in the style rule; taking both from one argument
// keeps them equal, without which the indicator would get no image.
QRadioButton* MakeRadio(QWidget* parent, const char* name)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(PointFont(button, 9));
    button->setStyleSheet(IndicatorStyle(name));
    return button;
}

}  // namespace

void Ui_ZRMirrorToolbarMore::setupUi(QWidget* top)
{
    if (top->objectName().isEmpty())
        top->setObjectName(QStringLiteral("ZRMirrorToolbarMore"));
    top->resize(254, 140);
    top->setMinimumSize(254, 140);
    top->setMaximumSize(254, 140);
    top->setStyleSheet(QString());

    verticalLayout = new QVBoxLayout(top);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(10, 0, 10, 10);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    label_arrow = new QLabel(top);
    label_arrow->setObjectName(QStringLiteral("label_arrow"));
    // With no alignment given, a widget of fixed width is centred in its row, so the arrow sits in
    // the middle of the top edge. Its 10 pixels and the bottom margin of 10 leave 140 - 20 = 120
    // for the frame.
    label_arrow->setFixedSize(20, 10);
    label_arrow->setStyleSheet(
        QStringLiteral("QLabel#label_arrow{border-image: url(:/ZRKTWinClient/Resources/mirror_occupy_arrow.png);}"));
    horizontalLayout_3->addWidget(label_arrow);
    verticalLayout->addLayout(horizontalLayout_3);

    frame = MakePanel(top, "frame");
    // Only a starting size: verticalLayout sets the real one once it is active.
    frame->resize(230, 120);
    frame->setStyleSheet(QString());
    verticalLayout_5 = new QVBoxLayout(frame);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(0);
    verticalLayout_5->setContentsMargins(14, 0, 14, 0);

    frame_clarity = MakePanel(frame, "frame_clarity");
    frame_clarity->resize(202, 64);
    verticalLayout_2 = new QVBoxLayout(frame_clarity);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(8);
    verticalLayout_2->setContentsMargins(0, 13, 0, 12);
    label_clarity_title = new QLabel(frame_clarity);
    label_clarity_title->setObjectName(QStringLiteral("label_clarity_title"));
    label_clarity_title->setFont(PointFont(label_clarity_title, 9));
    label_clarity_title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    verticalLayout_2->addWidget(label_clarity_title);
    frame_radioButton = MakePanel(frame_clarity, "frame_radioButton");
    horizontalLayout_2 = new QHBoxLayout(frame_radioButton);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    // Radio buttons with the same parent exclude one another by default in Qt, so these three must
    // stay direct children of frame_radioButton. None is checked here and able is not set; both
    // are left to the code that uses the form.
    radioButton_UHD = MakeRadio(frame_radioButton, "radioButton_UHD");
    radioButton_HD = MakeRadio(frame_radioButton, "radioButton_HD");
    radioButton_Smooth = MakeRadio(frame_radioButton, "radioButton_Smooth");
    horizontalLayout_2->addWidget(radioButton_UHD);
    horizontalLayout_2->addWidget(radioButton_HD);
    horizontalLayout_2->addWidget(radioButton_Smooth);
    verticalLayout_2->addWidget(frame_radioButton);
    verticalLayout_5->addWidget(frame_clarity);

    frame_aspect_ratio = MakePanel(frame, "frame_aspect_ratio");
    frame_aspect_ratio->resize(202, 58);
    // QLabel derives from QFrame, so a rule without the object name would draw the line on the
    // labels inside as well.
    frame_aspect_ratio->setStyleSheet(
        QStringLiteral("QFrame#frame_aspect_ratio{border-top: 1px solid #EEEEEE;}"));
    horizontalLayout = new QHBoxLayout(frame_aspect_ratio);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    frame_aspect_ratio_text = MakePanel(frame_aspect_ratio, "frame_aspect_ratio_text");
    verticalLayout_3 = new QVBoxLayout(frame_aspect_ratio_text);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(0, 13, 0, 13);
    label_aspect_ratio_title = new QLabel(frame_aspect_ratio_text);
    label_aspect_ratio_title->setObjectName(QStringLiteral("label_aspect_ratio_title"));
    label_aspect_ratio_title->setFont(PointFont(label_aspect_ratio_title, 9));
    verticalLayout_3->addWidget(label_aspect_ratio_title);
    label_aspect_ratio_text = new QLabel(frame_aspect_ratio_text);
    label_aspect_ratio_text->setObjectName(QStringLiteral("label_aspect_ratio_text"));
    label_aspect_ratio_text->setFont(PointFont(label_aspect_ratio_text, 9));
    // A longer translation widens the text column, and the spacer beside it gives way.
    label_aspect_ratio_text->setWordWrap(false);
    verticalLayout_3->addWidget(label_aspect_ratio_text);
    horizontalLayout->addWidget(frame_aspect_ratio_text);
    // Takes the spare width and so pushes the switch to the right edge. The layout owns the item.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_4 = new QVBoxLayout();
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(6);
    checkBox_aspect_ratio = new QCheckBox(frame_aspect_ratio);
    checkBox_aspect_ratio->setObjectName(QStringLiteral("checkBox_aspect_ratio"));
    checkBox_aspect_ratio->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    checkBox_aspect_ratio->setMinimumSize(36, 33);
    checkBox_aspect_ratio->setMaximumSize(36, 30);
    checkBox_aspect_ratio->setCursor(Qt::PointingHandCursor);
    checkBox_aspect_ratio->setIconSize(QSize(20, 20));
    checkBox_aspect_ratio->setStyleSheet(QString());
    verticalLayout_4->addWidget(checkBox_aspect_ratio);
    horizontalLayout->addLayout(verticalLayout_4);
    verticalLayout_5->addWidget(frame_aspect_ratio);

    verticalLayout->addWidget(frame);

    retranslateUi(top);
}

void Ui_ZRMirrorToolbarMore::retranslateUi(QWidget* top)
{
    // The texts are keys looked up under this context; where no translation is found, Qt returns
    // the key itself. Running this again after a language change replaces texts only and leaves
    // the checked states alone.
    const char* context = "ZRMirrorToolbarMore";
    top->setWindowTitle(QCoreApplication::translate(context, "ZRMirrorToolbarMore"));
    label_clarity_title->setText(QCoreApplication::translate(context, "applicationwindow_clarity"));
    radioButton_UHD->setText(QCoreApplication::translate(context, "mirror_ultra_high_quality"));
    radioButton_HD->setText(QCoreApplication::translate(context, "mirror_high_quality"));
    radioButton_Smooth->setText(QCoreApplication::translate(context, "mirror_low_quality"));
    label_aspect_ratio_title->setText(QCoreApplication::translate(context, "applicationwindow_aspect_ratio"));
    label_aspect_ratio_text->setText(QCoreApplication::translate(context, "applicationwindow_aspect_ratio_tip"));
    // The wording for the switch stands in the two labels to its left.
    checkBox_aspect_ratio->setText(QString());
}
