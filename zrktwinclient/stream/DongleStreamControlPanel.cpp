/*
 * Turns clicks on the settings of a running cast into the base class's signals and shows the
 * settings that arrive from outside. Each handler brings its own flag, its control and its signal
 * into step, while the setters change only the flag and the check box. The extended desktop choice
 * is also kept in ZRConfigSys, so a new panel starts with the stored value and, if it is on,
 * starts the virtual monitor program from its constructor.
 */
#include "zrktwinclient/stream/DongleStreamControlPanel.h"
#include "zrktwinclient/stream/ExtendScreenStart.h"

#include "platform/Formkit/ClickableLabel.h"
#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/ZRConfigSys.h"

#include <QCheckBox>
#include <QEvent>
#include <QSignalBlocker>

namespace {

const QString kSelectedMark = QStringLiteral("border-image: url(:/ZRKTWinClient/Resources/software_select#2x.png);");

}  // namespace

DongleStreamControlPanel::DongleStreamControlPanel(QWidget* parent)
    : StreamControlPanel(parent), extend_(ZRConfigSys::IsExtendScreen())
{
    ui_.setupUi(this);
    // Setting the switches here raises nothing: the handlers follow clicks.
    SetTouchBackState(true);
    ShowQualityMarks();
    ui_.keepRatioCheckBox->setChecked(true);
    DPIHelper::SetDPIAwareStyleSheetFlag(ui_.keepRatioCheckBox);
    DPIHelper::SetDPIAwareStyleSheetFlag(ui_.allowTouchCheckBox);
    ui_.ExtendCheckBox->setChecked(extend_);
    // A stored choice counts as the panel's one start, so switching the box off and on later does
    // not start the program again.
    if (extend_ && extendStarted_ == 0) {
        StartExtendScreen();
        ++extendStarted_;
    }
    DPIHelper::SetDPIAwareStyleSheetFlag(ui_.ExtendCheckBox);

    connect(ui_.highQualityTextLabel, &ClickableLabel::Clicked, this, [this] { ChooseHighQuality(); });
    connect(ui_.highQualityFlagLabel, &ClickableLabel::Clicked, this, [this] { ChooseHighQuality(); });
    connect(ui_.lowQualityTextLabel, &ClickableLabel::Clicked, this, [this] { ChooseAutoQuality(); });
    connect(ui_.lowQualityFlagLabel, &ClickableLabel::Clicked, this, [this] { ChooseAutoQuality(); });
    connect(ui_.allowTouchCheckBox, &QCheckBox::clicked, this, [this] { OnTouchSwitch(); });
    connect(ui_.keepRatioCheckBox, &QCheckBox::clicked, this, [this] { OnKeepRatioSwitch(); });
    connect(ui_.ExtendCheckBox, &QCheckBox::clicked, this, [this] { OnExtendSwitch(); });
}

DongleStreamControlPanel::~DongleStreamControlPanel() = default;

// QCheckBox::setChecked raises toggled but not clicked, so a value set from outside is not sent
// back as keepRatioScreen.
void DongleStreamControlPanel::SetKeepRatio(bool keepRatio)
{
    isKeepRatio = keepRatio;
    ui_.keepRatioCheckBox->setChecked(keepRatio);
}

void DongleStreamControlPanel::SetTouchBackState(bool on)
{
    isTouchBack = on;
    ui_.allowTouchCheckBox->setChecked(on);
}

void DongleStreamControlPanel::changeEvent(QEvent* event)
{
    StreamControlPanel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui_.retranslateUi(this);
}

// Marks one of the two labels by giving it the selected image and clearing the other's style.
void DongleStreamControlPanel::ShowQualityMarks()
{
    ui_.highQualityFlagLabel->setStyleSheet(isHighResolution ? kSelectedMark : QString());
    ui_.lowQualityFlagLabel->setStyleSheet(isHighResolution ? QString() : kSelectedMark);
}

void DongleStreamControlPanel::ChooseHighQuality()
{
    // A click on the quality already in use ends here, so the stream gets no needless change.
    if (isHighResolution)
        return;
    emit changeStreamResolution(true);
    isHighResolution = true;
    ShowQualityMarks();
}

void DongleStreamControlPanel::ChooseAutoQuality()
{
    if (!isHighResolution)
        return;
    emit changeStreamResolution(false);
    isHighResolution = false;
    ShowQualityMarks();
}

void DongleStreamControlPanel::OnTouchSwitch()
{
    isTouchBack = ui_.allowTouchCheckBox->isChecked();
    if (isTouchBack)
        emit openTouchBack();
    else
        emit closeTouchBack();
}

void DongleStreamControlPanel::OnKeepRatioSwitch()
{
    isKeepRatio = ui_.keepRatioCheckBox->isChecked();
    emit keepRatioScreen(isKeepRatio);
}

void DongleStreamControlPanel::OnExtendSwitch()
{
    // A click that comes in while a slot of SwitchExtendScreenSgl is still running is not handled
    // a second time.
    if (!extendEnabled_)
        return;
    extendEnabled_ = false;
    extend_ = ui_.ExtendCheckBox->isChecked();
    // The choice is stored before the signal goes out, so a directly connected slot that reads the
    // configuration finds the new value.
    ZRConfigSys::SetExtendScreen(extend_);
    if (extend_ && extendStarted_ == 0) {
        extendStarted_ = 1;
        StartExtendScreen();
    }
    emit SwitchExtendScreenSgl(extend_);
    extendEnabled_ = true;
}
