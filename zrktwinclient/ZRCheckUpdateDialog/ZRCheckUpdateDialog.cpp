/*
 * Shows the update check, the download and the install request in one dialog.
 * CheckUpdateController reports through two signals: a check answer is kept in lastAnswer and an
 * update is offered on page 0, while download progress moves the dialog to page 1 and back.
 * SetUpdateState builds the status line and the confirm button's caption from the state,
 * lastAnswer and fileReady. The caption is itself state: OnConfirmButtonClick and HandleUpdateNow
 * compare it with the known captions to decide what to do, so it has to be rewritten after a
 * translation or network change.
 */
#include "zrktwinclient/ZRCheckUpdateDialog/ZRCheckUpdateDialog.h"

#include "ui_ZRCheckUpdate.h"

#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/update/AppVersion.h"
#include "zrktwinclient/windows/PageAddress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QLabel>

namespace {

// Makes a new effect per call, because a QGraphicsEffect serves only one widget; sharing it would
// take the shadow off the first. The colour starts with alpha: 0x1A is 26 of 255, about 10 %.
QGraphicsDropShadowEffect* ButtonShadow(QObject* parent)
{
    auto* shadow = new QGraphicsDropShadowEffect(parent);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor("#1A2A73FF"));
    shadow->setBlurRadius(20);
    return shadow;
}

// A page's label: an underlined link when the page has a web address, its
// plain text otherwise.
void ShowPageLabel(QLabel* label, const std::string& address)
{
    // Expects plain text in the label: called again without a reset, it would escape its own
    // anchor markup and show it as words, which is why RefreshPageLinks sets both texts first.
    const QString text = label->text();
    const QString anchor =
        PageAddress::AnchorStart(QString::fromStdString(address), QStringLiteral(" style='color:#52555A;'"));
    const QString name = label->objectName();
    if (anchor.isEmpty()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setStyleSheet(QStringLiteral("QLabel#%1{color:#52555A;}").arg(name));
        label->setCursor(Qt::ArrowCursor);
    } else {
        label->setTextFormat(Qt::RichText);
        label->setText(anchor + text.toHtmlEscaped() + QStringLiteral("</a>"));
        label->setStyleSheet(
            QStringLiteral("QLabel#%1{color:#52555A;text-decoration:underline;}QLabel#%1:hover{color:#9952555A;}")
                .arg(name));
        label->setCursor(Qt::PointingHandCursor);
    }
}

}  // namespace

ZRCheckUpdateDialog::ZRCheckUpdateDialog(std::function<QString()> appName, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ZRCheckUpdate>()), appNameProvider(std::move(appName))
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);

    // Has no parent, so the destructor deletes it. Both signals are connected before Start, so an
    // early answer is not lost.
    controller = new CheckUpdateController();
    connect(controller, &CheckUpdateController::OtaCheckResponseSgl, this, &ZRCheckUpdateDialog::OnOtaCheckResponseSgl);
    connect(controller, &CheckUpdateController::OtaDownLoadDataProgressResponseSgl, this,
            &ZRCheckUpdateDialog::OnOtaDownLoadDataProgressResponseSgl);
    controller->Start();

    statusText.clear();
    connect(ui->closeButton, &QPushButton::clicked, this, &ZRCheckUpdateDialog::CloseBtnClick);
    // Slots run in connection order: the click is reported, then the label gains the build
    // details.
    connect(ui->versionLabel, &ClickableLabel::Clicked, this, [] { OrbiskReport::AboutVersion(); });
    connect(ui->versionLabel, &ClickableLabel::Clicked, this, &ZRCheckUpdateDialog::UpdateCommitInfo);
    connect(ui->confirmButton, &QPushButton::clicked, this, &ZRCheckUpdateDialog::OnConfirmButtonClick);
    connect(this, &ZRCheckUpdateDialog::ShowMenuAbout, this, &ZRCheckUpdateDialog::OnShowMenuAbout);
    connect(ui->cancelButton, &QPushButton::clicked, this, &ZRCheckUpdateDialog::OnCancelButtonClick);
    ui->termsLabel->installEventFilter(this);
    ui->privacyLabel->installEventFilter(this);

    ui->stackedWidget->hide();
    ResetProgress();
    SetUpdateState(NoUpgrade);
    ui->iconLabel->setGraphicsEffect(ButtonShadow(this));
    ui->confirmButton->setGraphicsEffect(ButtonShadow(this));
    // Release notes come from the server: rich text, but no link is
    // followed from them.
    ui->textBrowser->setOpenLinks(false);
    ui->textBrowser->setOpenExternalLinks(false);
    RefreshPageLinks();
}

void ZRCheckUpdateDialog::RefreshPageLinks()
{
    // The texts come from the form, plain, after each translation.
    ui->termsLabel->setText(QCoreApplication::translate("ZRCheckUpdate", "checkupdate_Terms_of_Service_label"));
    ui->privacyLabel->setText(QCoreApplication::translate("ZRCheckUpdate", "checkupdate_Privacy_Policy_label"));
    ShowPageLabel(ui->termsLabel, ZRConfigSys::GetTermsOfServiceAddress());
    ShowPageLabel(ui->privacyLabel, ZRConfigSys::GetPrivacyPolicyAddress());
}

ZRCheckUpdateDialog::~ZRCheckUpdateDialog()
{
    // The controller's pipe thread ends before the controller goes; what
    // it queued to this dialog goes with the dialog.
    delete controller;
}

void ZRCheckUpdateDialog::ResetProgress()
{
    ui->progressBar->setValue(0);
    ui->percentLabel->setText("0%");
}

void ZRCheckUpdateDialog::SetUpdateState(int state)
{
    updateState = state;
    QString text;
    if (state == NoUpgrade)
        // Without an update server nothing was checked: no claim to be
        // the latest version.
        text = ZRConfigSys::IsUpdateServerSet() ? tr("about_no_upgrade") : tr("about_updates_not_checked");
    else if (state == Downloading)
        text = tr("about_downloading_upgrade");
    else if (state == NewVersion)
        text = tr("about_update_newversion");
    const QString version = QString::fromStdString(lastAnswer.versionCode);
    if (state == Downloading && lastAnswer.hasUpdate && !version.isEmpty()) {
        // A translation may mark the version with %s, while QString::arg fills %1: "Loading %s"
        // with version 2.1 becomes "Loading 2.1". A text without a marker is left alone, since arg
        // would only warn about it.
        text.replace("%s", "%1");
        if (text.contains("%1"))
            text = text.arg(version);
    }
    if (state == NewVersion && lastAnswer.hasUpdate && !version.isEmpty())
        text += " v" + version;
    statusText = text;
    ui->statusLabel->setText(statusText);
    // While the retry caption is up, it stays, and the network error covers the state text. Code
    // that ends the offline state must therefore change the caption before calling this method.
    if (ui->confirmButton->text() == RetryText())
        ui->statusLabel->setText(tr("network_error"));
    else
        ui->confirmButton->setText(fileReady ? InstallText() : DownloadText());
}

void ZRCheckUpdateDialog::OnOtaCheckResponseSgl(PQMOtaCheckDataResponse response)
{
    emit ShowUpdateDialog(response.versionCode, response.updateDesc, response.existFile);
    lastAnswer = response;
    ZRLOG(1, "ZRCheckUpdateDialog::OnOtaCheckResponseSgl") << "hasUpdate:" << response.hasUpdate;
    // Lets the next download's first progress message switch to page 1 again.
    progressShown = false;
    emit VisibleUpgradeIcon(response.hasUpdate);
    if (response.hasUpdate) {
        ResetProgress();
        ui->textBrowser->setText(QString::fromStdString(response.updateDesc));
        // Set before SetUpdateState, which picks the install caption when the file is already
        // there and the download caption when it is not.
        fileReady = response.existFile;
        SetUpdateState(NewVersion);
        ui->stackedWidget->setCurrentIndex(0);
        ui->stackedWidget->show();
    } else {
        SetUpdateState(NoUpgrade);
        ui->stackedWidget->hide();
    }
}

void ZRCheckUpdateDialog::OnOtaDownLoadDataProgressResponseSgl(PQMOtaDownLoadDataResponse response)
{
    const char* tag = "ZRCheckUpdateDialog::OnOtaDownLoadDataProgressResponseSgl";
    if (!progressShown) {
        progressShown = true;
        ui->stackedWidget->setCurrentIndex(1);
        ui->stackedWidget->show();
        repaint();
    }
    // The first five percent move nothing: after a reset the bar still shows 0 at 5, and jumps to
    // 6 at 6.
    if (response.percent > 5) {
        ui->progressBar->setValue(response.percent);
        ui->percentLabel->setText(QString("%1%").arg(response.percent));
        repaint();
    }
    if (response.finished) {
        ui->stackedWidget->setCurrentIndex(0);
        if (!response.success) {
            ZRLOG(1, tag) << "failed.";
            fileReady = false;
        } else {
            ZRLOG(1, tag) << "sucess.";
            // May write the download caption, as fileReady can still be false here; the success
            // branch below then puts the install caption in place.
            SetUpdateState(NewVersion);
        }
    }
    if (response.success) {
        fileReady = true;
        ui->confirmButton->setText(InstallText());
    }
}

// With any other caption, such as the retry one, neither branch matches and the click is only
// logged.
void ZRCheckUpdateDialog::OnConfirmButtonClick()
{
    if (!controller)
        return;
    const char* tag = "ZRCheckUpdateDialog::OnConfirmButtonClick";
    const QString caption = ui->confirmButton->text();
    if (caption == InstallText()) {
        if (!networkOnline) {
            ZRLOG(1, tag) << "not network.";
            return;
        }
        ZRLOG(1, tag) << "install.";
        controller->SetInstall();
    } else if (caption == DownloadText()) {
        if (!networkOnline) {
            ZRLOG(1, tag) << "not network.";
            return;
        }
        ZRLOG(1, tag) << "update.";
        // Cleared first, so that SetUpdateState keeps the download caption while the new download
        // runs.
        fileReady = false;
        SetUpdateState(Downloading);
        ResetProgress();
        ui->stackedWidget->setCurrentIndex(1);
        controller->SetDownloadSingle(true);
        OrbiskReport::AboutUpdate();
    } else {
        ZRLOG(1, tag) << "can not download.";
    }
}

void ZRCheckUpdateDialog::OnCancelButtonClick()
{
    if (!controller)
        return;
    ZRLOG(1, "ZRCheckUpdateDialog::OnCancelButtonClick") << "cancel.";
    SetUpdateState(NewVersion);
    ResetProgress();
    ui->stackedWidget->setCurrentIndex(0);
    controller->SetDownloadSingle(false);
    OrbiskReport::AboutUpdateCancel();
}

void ZRCheckUpdateDialog::OnShowMenuAbout()
{
    if (controller && networkOnline)
        controller->SetCheckUpdate();
}

void ZRCheckUpdateDialog::SetNetWorkStatus(bool online)
{
    controller->SetNetWork(online);
    networkOnline = online;
    if (online) {
        // Replaces the retry caption before SetUpdateState runs; otherwise that method would keep
        // it and show the network error again.
        ui->confirmButton->setText(fileReady ? InstallText() : DownloadText());
        SetUpdateState(updateState);
        return;
    }
    ui->stackedWidget->setCurrentIndex(0);
    ui->statusLabel->setText(tr("network_error"));
    ui->confirmButton->setText(RetryText());
    controller->SetDownloadSingle(false);
}

void ZRCheckUpdateDialog::HandleUpdateNow()
{
    if (ui->confirmButton->text() == InstallText()) {
        ui->stackedWidget->setCurrentIndex(0);
        controller->SetInstall();
        return;
    }
    ResetProgress();
    ui->stackedWidget->setCurrentIndex(1);
    // Unlike the confirm button's download, this keeps the state at NewVersion, so the status line
    // does not change to the downloading text while page 1 shows the progress.
    SetUpdateState(NewVersion);
    controller->SetDownloadSingle(true);
}

void ZRCheckUpdateDialog::RefreshVersionText()
{
    // The name is asked for at each show, so it can change during the session; without a provider
    // it is empty.
    versionText = (appNameProvider ? appNameProvider() : QString()) + " v" +
                  QString::fromStdWString(GetAppFileVersion(true));
    ui->versionLabel->setText(versionText);
}

void ZRCheckUpdateDialog::UpdateCommitInfo()
{
    // Built from versionText, not from the label, so a second click does not append the details
    // twice; the next show takes them away.
    ui->versionLabel->setText(versionText + "(" + QString::fromStdString(AppBuildDate()) + " " +
                              QString::fromStdString(AppSourceRevision()) + ")");
}

void ZRCheckUpdateDialog::RefreshUpdateInfo()
{
    SetUpdateState(updateState);
    if (lastAnswer.hasUpdate)
        ui->textBrowser->setText(QString::fromStdString(lastAnswer.updateDesc));
}

void ZRCheckUpdateDialog::showEvent(QShowEvent*)
{
    // Takes the parent's size at each show, so the dialog matches it even after a resize.
    if (parentWidget())
        setFixedSize(parentWidget()->size());
    RefreshVersionText();
    RefreshUpdateInfo();
    RefreshPageLinks();
}

void ZRCheckUpdateDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Puts the form's own texts back, so texts set by code have to be written again after it.
    ui->retranslateUi(this);
    RefreshUpdateInfo();
    RefreshPageLinks();
    // The steps above may have replaced the retry caption and the error with the online texts, so
    // the offline ones are written last.
    if (!networkOnline) {
        ui->statusLabel->setText(tr("network_error"));
        ui->confirmButton->setText(RetryText());
    }
}

void ZRCheckUpdateDialog::OpenProductPage(const std::string& address)
{
    PageAddress::Open(QString::fromStdString(address), "ZRCheckUpdateDialog::OpenProductPage");
}

// Acts on the press but returns the base class's result, so the label can still receive the event.
// The address is read at the click, so a changed one takes effect without a refresh.
bool ZRCheckUpdateDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui->termsLabel) {
            OrbiskReport::AboutService();
            OpenProductPage(ZRConfigSys::GetTermsOfServiceAddress());
        } else if (watched == ui->privacyLabel) {
            OrbiskReport::AboutPrivacy();
            OpenProductPage(ZRConfigSys::GetPrivacyPolicyAddress());
        }
    }
    return QDialog::eventFilter(watched, event);
}
