/*
 * Loads the stored settings into the page's controls and writes each change back as it is made,
 * with a usage report beside it. Two paths need an answer first: unticking the plan asks the owner
 * through a signal, and a rename goes through the overlay and, during a live session, a
 * confirmation dialog. The name lives in three places: the configuration, deviceName as the value
 * Cancel restores, and newName as the one being entered. The owner emits ShowMenuSetting before
 * showing the page so that deviceName is current.
 */
#include "zrktwinclient/windows/ZRSettingDialog.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "ui_ZRSettingDialog.h"
#include "zrktwinclient/windows/LanguageManager.h"
#include "zrktwinclient/windows/MainWindow.h"
#include "zrktwinclient/windows/PageAddress.h"
#include "zrktwinclient/windows/YFTipDialog.h"

#include <QColor>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QListView>
#include <QPointer>
#include <QStyle>

namespace {

const char kSelectedColour[] = "#2D81FF";
const char kItemColour[] = "#666666";

QString PlanTermsAddress() { return QString::fromStdString(ZRConfigSys::GetPlanTermsAddress()); }

}  // namespace

ZRSettingDialog::ZRSettingDialog(MainWindow* owner, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ZRSettingDialog>()), owner(owner)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);

    auto* popup = new QListView(ui->languageComboBox);
    ui->languageComboBox->setView(popup);
    // setView moves the list into the combo box's pop-up container, so the parent is read only
    // after that call; the container is the window that would draw the shadow.
    if (QWidget* container = popup->parentWidget())
        container->setWindowFlag(Qt::NoDropShadowWindowHint);

    ui->startOnBootCheckBox->setChecked(ZRConfigSys::IsAutoRun());

    const int language = LanguageManager::GetInstance()->GetLanguage();
    // The language number is also the row in the combo box. The row is set before
    // currentIndexChanged is connected, because that signal fires for changes made in code too and
    // would store and report a language nobody chose.
    ui->languageComboBox->setCurrentIndex(language);
    ui->languageComboBox->setItemData(language, QColor(kSelectedColour), Qt::ForegroundRole);

    ui->userExperiencePlayCheckBox->setChecked(ZRConfigSys::IsAgreeUserExperiencePlan());
    SetTipText(false);

    ui->userExperiencePlayTipLabel->installEventFilter(this);
    ui->deviceNameModifyFrame->installEventFilter(this);

    for (QWidget* card : {ui->deviceNameFrame, ui->startOnBootFrame, ui->languageFrame, ui->userExperiencePlayFrame}) {
        // Each card needs its own effect, since an effect belongs to one widget at a time. The
        // colour is in alpha-first form: 0x33 is 51 of 255, a black at 20 percent, and the zero
        // offset spreads it evenly on all sides.
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 0);
        shadow->setColor(QColor(QStringLiteral("#33000000")));
        shadow->setBlurRadius(10);
        card->setGraphicsEffect(shadow);
    }

    nameDialog = new ZRNotifyMsgDialog(this);
    nameDialog->SetDialogType(ZRNotifyMsgDialog::DeviceNameDialog);
    // A child that is not hidden explicitly would appear together with the page on its first show.
    nameDialog->hide();

    SetNameHover(false);

    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Both check boxes use clicked, which setChecked does not emit, so loading a value or taking
    // back the consent answer never runs these handlers.
    connect(ui->startOnBootCheckBox, &QCheckBox::clicked, this, &ZRSettingDialog::OnStartOnBootStateChange);
    connect(ui->languageComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZRSettingDialog::OnLanguageChoiceChange);
    connect(ui->modifyButton, &QPushButton::clicked, this, &ZRSettingDialog::OnModidyDeviceName);
    connect(ui->userExperiencePlayCheckBox, &QCheckBox::clicked, this, &ZRSettingDialog::OnShowUserExperiencePlan);
    connect(ui->userExperiencePlayTipLabel, &QLabel::linkActivated, this, &ZRSettingDialog::OnLinkActivated);
    connect(this, &ZRSettingDialog::ShowMenuSetting, this, &ZRSettingDialog::OnShowMenuSetting);
    connect(this, &ZRSettingDialog::SetUesrProtocolStatus, this, &ZRSettingDialog::OnUesrProtocolStatus);
    connect(nameDialog, &ZRNotifyMsgDialog::NotifyCallBackSgl, this, &ZRSettingDialog::OnModidyName);
}

ZRSettingDialog::~ZRSettingDialog()
{
    // Deleting the overlay takes it off the child list, so the base destructor does not delete it
    // a second time.
    delete nameDialog;
    nameDialog = nullptr;
}

QString ZRSettingDialog::StoredName() { return QString::fromStdWString(ZRConfigSys::GetDeviceNameW()); }

void ZRSettingDialog::ShowStoredName()
{
    // The name receivers see is shown as it stands, never as markup.
    ui->deviceShowLabel->setText(StoredName());
}

void ZRSettingDialog::Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void ZRSettingDialog::SetNameHover(bool hover)
{
    // The casts give the braced list a single element type, which could not be deduced from two
    // different widget pointers.
    for (QWidget* widget : {static_cast<QWidget*>(ui->modifyButton), static_cast<QWidget*>(ui->deviceShowLabel)}) {
        widget->setProperty("hover", hover);
        Repolish(widget);
    }
}

// The link's look is written into the rich text, so hovering is shown by building the whole text
// again: with the pointer over it the link keeps its underline, otherwise the style removes it.
void ZRSettingDialog::SetTipText(bool hover)
{
    const QString style = hover ? QStringLiteral("color:#2A73FF;") : QStringLiteral("color:#2A73FF; text-decoration:none;");
    const QString anchor = PageAddress::AnchorStart(PlanTermsAddress(), QStringLiteral("style='%1'").arg(style));
    QString text = QStringLiteral("<html><head/><body><p>") + tr("setting_collect_statistics_tip") + QLatin1Char(' ');
    // Without a web address for the plan's terms, the link text stands
    // alone.
    if (anchor.isEmpty())
        text += tr("setting_about_user_experience_tip") + QStringLiteral(">></p></body></html>");
    else
        text += anchor + tr("setting_about_user_experience_tip") + QStringLiteral(">></a></p></body></html>");
    ui->userExperiencePlayTipLabel->setText(text);
}

// ---- Events -------------------------------------------------------------

bool ZRSettingDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->deviceNameModifyFrame) {
        if (event->type() == QEvent::MouseButtonPress)
            OnModidyDeviceName();
        else if (event->type() == QEvent::Enter)
            SetNameHover(true);
        else if (event->type() == QEvent::Leave)
            SetNameHover(false);
    } else if (watched == ui->userExperiencePlayTipLabel) {
        if (event->type() == QEvent::Enter)
            SetTipText(true);
        else if (event->type() == QEvent::Leave)
            SetTipText(false);
    }
    return QDialog::eventFilter(watched, event);
}

void ZRSettingDialog::showEvent(QShowEvent* event)
{
    // The dialog's own placement relative to its parent is not wanted: the
    // page covers the parent from its origin.
    QWidget::showEvent(event);
    ShowStoredName();
    if (QWidget* parent = parentWidget())
        setFixedSize(parent->size());
}

void ZRSettingDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Retranslating puts the form's own texts back into the labels, so the name and the
        // composed tip are written again afterwards.
        ui->retranslateUi(this);
        ShowStoredName();
        SetTipText(false);
    }
}

// ---- Settings -----------------------------------------------------------

void ZRSettingDialog::OnStartOnBootStateChange()
{
    const bool on = ui->startOnBootCheckBox->isChecked();
    ZRConfigSys::SetAutoRun(on);
    OrbiskReport::SettingsBoot(on);
}

void ZRSettingDialog::OnLanguageChoiceChange(int index)
{
    // The previous row is not remembered, so every row is set to the plain colour before the
    // chosen one is highlighted.
    for (int row = 0; row < ui->languageComboBox->count(); ++row)
        ui->languageComboBox->setItemData(row, QColor(kItemColour), Qt::ForegroundRole);
    ui->languageComboBox->setItemData(index, QColor(kSelectedColour), Qt::ForegroundRole);
    OrbiskReport::SettingsLanguageChange();
    LanguageManager::GetInstance()->SetLanguage(index);
    // The owner is told after SetLanguage, so its listeners already find the new language in
    // place.
    if (owner)
        emit owner->LanguagesChangeSgl(index);
}

// Ticking takes effect at once. Unticking stores nothing here: it only asks the owner, and the
// answer returns through SetUesrProtocolStatus, which may tick the box again.
void ZRSettingDialog::OnShowUserExperiencePlan()
{
    if (ui->userExperiencePlayCheckBox->isChecked()) {
        OrbiskReport::SettingsUserPlan(true);
        OrbiskReport::StopReport(false);
        ZRConfigSys::SetAgreeTermsofService(true);
    } else {
        OrbiskReport::SettingsUserPlan(false);
        emit SwitchUesrProtocolSgl();
    }
}

void ZRSettingDialog::OnUesrProtocolStatus(bool on) { ui->userExperiencePlayCheckBox->setChecked(on); }

void ZRSettingDialog::OnLinkActivated()
{
    OrbiskReport::SettingsUserPlanProtocol();
    // The label's own link text is not used: only the configured page
    // opens, and only when it is a web address.
    PageAddress::Open(PlanTermsAddress(), "ZRSettingDialog::OnLinkActivated");
}

// ---- Rename -------------------------------------------------------------

void ZRSettingDialog::OnShowMenuSetting() { deviceName = StoredName(); }

// Texts and name are filled in at each opening, so the overlay follows the current language and
// drops whatever was typed and cancelled before. It is raised last to lie above the page's other
// children.
void ZRSettingDialog::OnModidyDeviceName()
{
    nameDialog->SetMessage(tr("settings_change_name"), QString(), tr("cancel"), tr("common_save"));
    nameDialog->SetInputName(StoredName());
    nameDialog->ShowPage(ZRNotifyMsgDialog::DeviceNamePage);
    nameDialog->show();
    nameDialog->raise();
}

void ZRSettingDialog::OnModidyName(ZRNotifyMsgDialog::ClickType cbtype)
{
    if (cbtype == ZRNotifyMsgDialog::Cancel) {
        ui->deviceShowLabel->setText(deviceName);
        nameDialog->hide();
        OrbiskReport::SettingsChangeName(false);
        return;
    }
    newName = nameDialog->GetInputName();
    // Names are compared as they stand: one of spaces only is a new name.
    const bool changed = !newName.isEmpty() && newName != StoredName();
    nameDialog->hide();
    if (!changed) {
        OrbiskReport::SettingsChangeName(false);
        return;
    }
    ui->deviceShowLabel->setText(newName);
    // With no session, or no owner to ask about one, the name is saved without a question.
    if (!owner || !owner->IsSessionAlive()) {
        SaveName();
        return;
    }
    // exec runs a nested event loop in which this page can be destroyed, taking its child dialog
    // with it. The guarded pointers turn null then, and no member may be touched before self has
    // been tested.
    QPointer<ZRSettingDialog> self(this);
    QPointer<YFTipDialog> dialog = new YFTipDialog(this);
    DPIHelper::ResizeWidgetByDPI(dialog);
    dialog->SetButtonTexts(tr("cancel"), tr("confirm"));
    dialog->SetTexts(tr("settings_name_master_save_tips"), tr("tips"));
    const int result = dialog->exec();
    if (dialog)
        dialog->deleteLater();
    if (!self)
        return;
    // The label already shows the new name, so a refusal has to put the stored one back;
    // deviceName has not changed yet.
    if (result == QDialog::Accepted)
        SaveName();
    else
        ShowStoredName();
}

// Works on newName, which OnModidyName must have set. Updating deviceName here makes a later
// Cancel return to this name and not to the one from when the page was opened.
void ZRSettingDialog::SaveName()
{
    // The page leaves a current link as it is.
    ZRConfigSys::SetDeviceName(newName.toStdWString());
    ZRConfigSys::SetDeviceModified();
    deviceName = newName;
    OrbiskReport::SettingsChangeName(true);
}

#include "moc_ZRSettingDialog.cpp"
