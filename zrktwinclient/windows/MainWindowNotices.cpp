// What the main window shows over itself: tips and warnings, the device
// list and control grant, the notification windows, the consent cards and
// the remote notices.
#include "zrktwinclient/windows/MainWindow.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "ui_MainWindow.h"
#include "zrktwinclient/Controller/AppController.h"
#include "zrktwinclient/Controller/YFFirebaseConrtoller.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"
#include "zrktwinclient/ZRDeviceManager/ZRNotifyWindow.h"
#include "zrktwinclient/stream/ZRRevresePlayClient.h"
#include "zrktwinclient/windows/MainWindowLook.h"
#include "zrktwinclient/windows/YFTipDialog.h"
#include "zrktwinclient/windows/ZRGrantHints.h"
#include "zrktwinclient/windows/ZRSettingDialog.h"
#include "zrktwinclient/windows/ZRSystemTray.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

namespace {

using MainWindowLook::DisabledLook;

constexpr int kGrantHintDelayMilliseconds = 200;

}  // namespace

// ---- Tips and warnings ------------------------------------------------

void MainWindow::RunNotice(const QString& text)
{
    // Nothing waits for the answer, so the notice runs without a nested
    // event loop: it covers the window until its button is pressed and
    // then goes.
    auto* dialog = new YFTipDialog(GetMainFrame());
    DPIHelper::ResizeWidgetByDPI(dialog);
    dialog->SetButtonTexts(tr("settings_confirm"), QString());
    dialog->SetTexts(text, QString());
    // The dialog frees itself however it is closed; without this its parent would keep every past
    // notice until the frame is destroyed.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
}

void MainWindow::OnShowTip(QString text)
{
    // Accepting the shared tip ends its nested loop with Accepted, so ShowMasterRequestWait does
    // not take the interruption for a cancel by the user.
    if (tipDialog_)
        tipDialog_->accept();
    RunNotice(text);
}

void MainWindow::OnShowWarningDialog(QString text)
{
    // BringForward also drops a pending minimise, which would otherwise take the window, and the
    // warning with it, off the screen a moment later.
    BringForward();
    RunNotice(text);
}

void MainWindow::OnCloseModalDialogs() {}

// Runs the shared tip in a nested event loop, during which this window can be destroyed. Callers
// must check windowAlive before they touch a member again.
int MainWindow::RunTipDialog(bool* windowAlive)
{
    QPointer<MainWindow> self(this);
    // Cleared for each run, so that a close by the program during an earlier tip does not count
    // for this one.
    tipClosedByProgram_ = false;
    const int result = TipDialog()->exec();
    *windowAlive = !self.isNull();
    return result;
}

// Blocks until the tip is answered or taken away. `kind` selects what a cancel undoes: 0 ends the
// stream and resets the view, 1 stops the reverse screen, and other values undo nothing.
void MainWindow::ShowMasterRequestWait(int kind)
{
    if (!masterMode_ || controlGranted_)
        return;
    TipDialog()->SetButtonTexts(tr("master_request_cancel"), QString());
    TipDialog()->SetStatus(false);
    TipDialog()->SetTexts(tr("master_request_tips"), tr("master_request_wait"));
    bool alive = false;
    const int result = RunTipDialog(&alive);
    // Rejected alone does not prove a cancel, since close() from CloseMasterRequestTip gives the
    // same result; the flag tells the two apart. `alive` is tested first because the flag is a
    // member of a window that may be gone.
    if (!alive || result != QDialog::Rejected || tipClosedByProgram_)
        return;
    if (kind == 0) {
        if (controller_)
            controller_->EndStream();
        OnChangeViewStartPushStream();
    } else if (kind == 1) {
        if (controller_)
            controller_->StopReverseScreen();
    }
}

void MainWindow::ShowMasterRefuseTip()
{
    if (!masterMode_ || controlGranted_)
        return;
    TipDialog()->SetButtonTexts(tr("desktop_ok"), QString());
    TipDialog()->SetStatus(true);
    TipDialog()->SetTexts(tr("master_request_refuse"), QString());
    bool alive = false;
    // No member is used after this call, so `alive` needs no test here.
    RunTipDialog(&alive);
}

void MainWindow::ShowApplyAgainTip()
{
    // With control already granted, or outside master mode, there is nothing to apply for.
    if (!masterMode_ || controlGranted_)
        return;
    TipDialog()->SetButtonTexts(tr("desktop_ok"), QString());
    TipDialog()->SetStatus(true);
    TipDialog()->SetTexts(tr("networkerror_apply_again"), QString());
    bool alive = false;
    RunTipDialog(&alive);
}

void MainWindow::CloseMasterRequestTip()
{
    // A wait tip taken away because the stream runs is no cancel by the
    // user: the stream must not be ended for it.
    if (!tipDialog_)
        return;
    // Only a visible tip has a running wait to mark. Its close() ends exec() with Rejected, which
    // would otherwise read as the user's cancel.
    if (tipDialog_->isVisible())
        tipClosedByProgram_ = true;
    tipDialog_->close();
}

void MainWindow::CloseTipDialog()
{
    // accept() gives Accepted, which the waiting caller does not treat as a cancel, so no flag is
    // needed here.
    if (tipDialog_)
        tipDialog_->accept();
}

// ---- Device list and control grant ------------------------------------

void MainWindow::OnSendControlGrant(ControlGrantMsgPtr msg)
{
    // A refusal closes the list and a grant opens it. A null message changes neither the list nor
    // controlGranted_; it only replaces lastGrant_.
    if (msg && !msg->granted) {
        OnCloseDeviceList();
    } else if (msg) {
        controlGranted_ = true;
        // While the window picker keeps the title buttons disabled, the device button must appear
        // disabled too. RestoreTitleButtons enables it later because controlGranted_ is now set.
        if (pickerTopmost_)
            SetButtonLook(ui_->deviceButton, DisabledLook("device_disabled.png"), false);
        ui_->deviceButton->show();
        // lock() gives null once the session has gone; the grant is then applied without
        // registering a session.
        if (std::shared_ptr<ISessionChannel> channel = sessionService_.lock())
            deviceManager_->RegisterSessionService(channel);
        deviceManager_->ApplyControlGrant(msg);
        const bool settingsOpen = settingsDialog_ && settingsDialog_->isVisible();
        // The hint points at the device button, so it is left out when the window is minimised or
        // hidden or the settings are open. SetFirstGranted is skipped with it.
        if (!isMinimized() && !isHidden() && !settingsOpen) {
            // The window comes forward before the hint is placed, because the hint's position is
            // worked out from where the window is on the screen.
            OnCancelTopmost();
            ShowGrantHints();
            ZRConfigSys::SetFirstGranted();
        }
    }
    lastGrant_ = msg;
}

void MainWindow::ShowGrantHints()
{
    // The arrow points up at the device button's bottom centre.
    const QRect button = ui_->deviceButton->geometry();
    // Centres the hint under the button: a button at x 500, 40 wide, with a hint 100 wide gives
    // 500 + 20 - 50 = 470. The y value is the button's lower edge.
    const QPoint local(button.x() + button.width() / 2 - grantHints_->width() / 2, button.y() + button.height());
    // The point is in the coordinates of the button's parent, so it is mapped to mainFrame and
    // from there to the screen. mainFrame must be an ancestor of the button for mapTo() to work.
    const QPoint inFrame = ui_->deviceButton->parentWidget()->mapTo(ui_->mainFrame, local);
    grantHints_->move(ui_->mainFrame->mapToGlobal(inFrame));
    emit grantHints_->ShowSgl();
    QPointer<ZRGrantHints> hints(grantHints_.get());
    // The hint is the timer's context object, so the call is dropped if the hint is destroyed
    // within the 200 ms.
    QTimer::singleShot(kGrantHintDelayMilliseconds, grantHints_.get(), [this, hints] {
        // Not when the list closed meanwhile.
        if (hints && controlGranted_)
            hints->show();
    });
}

void MainWindow::OnCloseDeviceList()
{
    // Cleared along with the hint, so that a hint timer still running finds no grant and does not
    // show it again.
    controlGranted_ = false;
    grantHints_->hide();
    deviceManager_->ClearDeviceItems();
    deviceManager_->close();
    if (reverseWindow_)
        reverseWindow_->CloseDeviceList();
    ui_->deviceButton->hide();
}

void MainWindow::OnCloseDeviceListEX() { OnCloseDeviceList(); }

void MainWindow::OnReportDeviceStatus(DeviceReportMsgPtr msg)
{
    lastReport_ = msg;
    // A minimised window still counts as shown here, because isHidden() is false for it.
    deviceManager_->ReportDeviceStatus(msg, !isHidden());
}

// ---- Notification windows -----------------------------------------------

void MainWindow::OnVisibelNotifyWindowSgl(bool visibel, int windowtype) { notifyQueue_.Update(visibel, windowtype); }

void MainWindow::OnVisibelNotifyWindowTimer()
{
    notifyQueue_.Pass([this](int windowtype, int position) { PlaceNotifyWindow(windowtype, position); });
}

void MainWindow::PlaceNotifyWindow(int windowtype, int position)
{
    if (windowtype == NotifyWindowinfo::DeviceManager) {
        deviceManager_->ShowNotifyWindowAtPosition(windowtype, position);
        return;
    }
    // Types other than these two give null and are ignored.
    ZRNotifyWindow* window = windowtype == NotifyWindowinfo::PhotoWindow      ? photoWindow_.get()
                             : windowtype == NotifyWindowinfo::DocumentWindow ? documentWindow_.get()
                                                                              : nullptr;
    if (!window)
        return;
    // The session is checked only for a position of 0 or more; a negative one goes straight to
    // ShowAtPosition.
    if (position >= 0) {
        const bool alive = IsSessionAlive();
        // Read before HideIfSessionLost, which can hide the window; afterwards isVisible() could
        // not tell whether it had been on the stack.
        const bool shown = window->isVisible();
        window->HideIfSessionLost(alive);
        // It hid itself and said so; the next pass takes it off the stack.
        if (!alive && shown)
            return;
    }
    window->ShowAtPosition(windowtype, position);
}

void MainWindow::OnAcceptDocumentFileTransfer(int source)
{
    if (controller_)
        controller_->SendFileTransferResponse(true, source);
}

void MainWindow::OnRefuseDocumentFileTransfer(int source)
{
    if (controller_)
        controller_->SendFileTransferResponse(false, source);
}

void MainWindow::OnshowDocumentFileTransferServerRequest(QString FileName, int source)
{
    // Any source other than DocumentWindow goes to the photo window.
    ZRNotifyWindow* window =
        source == NotifyWindowinfo::DocumentWindow ? documentWindow_.get() : photoWindow_.get();
    window->SetFileTransferInfo(FileName.toStdString());
    // The same signal carries true when a transfer is cancelled; false here goes with a new
    // request, after its file name is set.
    emit window->CancelFileSgl(false);
}

void MainWindow::OnDocumentCancelTransfer(int source)
{
    ZRLOG(1, "MainWindow::OnDocumentCancelTransfer") << "On document cancel transfer," << source;
    // The document window is told even when hidden, the photo window only while it is visible.
    if (source == NotifyWindowinfo::DocumentWindow)
        emit documentWindow_->CancelFileSgl(true);
    else if (photoWindow_->isVisible())
        emit photoWindow_->CancelFileSgl(true);
}

void MainWindow::OnSaveDocumentFileTransferFile(QString, qint64, char*) {}

// ---- Consent -------------------------------------------------------------

void MainWindow::ShowUserExperiencePlan(ZRUserExperiencePlan::PlanType type)
{
    // One dialog serves all the plan types, so the type is set before it is shown.
    userExperiencePlan_->SetPlanType(type);
    userExperiencePlan_->show();
    userExperiencePlan_->raise();
}

// Returns true when the terms are not yet agreed and the join page has been opened. Otherwise it
// returns false, after setting reporting from the saved choice.
bool MainWindow::CheckTermsOfService()
{
    if (!ZRConfigSys::IsAgreeTermsofService()) {
        ShowUserExperiencePlan(ZRUserExperiencePlan::JoinPlan);
        return true;
    }
    // The sense is inverted: a user who agreed to the plan gives StopReport(false), and reporting
    // goes on.
    OrbiskReport::StopReport(!ZRConfigSys::IsAgreeUserExperiencePlan());
    return false;
}

void MainWindow::ShowQuitUserExperiencePlan() { ShowUserExperiencePlan(ZRUserExperiencePlan::LeavePlan); }

void MainWindow::SetSettingsPlanStatus(bool on)
{
    // The cast gives null when there is no settings dialog, and then there is no switch to update.
    if (auto* settings = qobject_cast<ZRSettingDialog*>(settingsDialog_.data()))
        emit settings->SetUesrProtocolStatus(on);
}

void MainWindow::OnUserExperiencePlanConfirmSgl(ZRUserExperiencePlan::PlanType type)
{
    switch (type) {
    case ZRUserExperiencePlan::FirstStartNotice:
        ZRConfigSys::SetAgreePrivacyPolicy(true);
        // Hidden before CheckTermsOfService, which may show this same dialog again with the join
        // page; hiding it afterwards would take that page away.
        userExperiencePlan_->hide();
        CheckTermsOfService();
        break;
    case ZRUserExperiencePlan::JoinPlan:
        SetSettingsPlanStatus(true);
        OrbiskReport::StopReport(false);
        ZRConfigSys::SetAgreeTermsofService(true);
        userExperiencePlan_->hide();
        // Either answer to the join question leads on to the first remote notice, so the notice
        // does not compete with the question.
        ShowNextRemoteMessage();
        break;
    case ZRUserExperiencePlan::LeavePlan:
        // "Not now": the user stays in the plan.
        SetSettingsPlanStatus(true);
        // The saved agreement is not written here; only the settings switch and reporting are set
        // to on.
        OrbiskReport::StopReport(false);
        userExperiencePlan_->hide();
        break;
    default:
        userExperiencePlan_->hide();
        break;
    }
}

void MainWindow::OnUserExperiencePlanCancelSgl(ZRUserExperiencePlan::PlanType type)
{
    switch (type) {
    case ZRUserExperiencePlan::FirstStartNotice:
        // The privacy notice stays not agreed, so it comes again at the next
        // start.
        ZRLOG(1, "MainWindow::OnUserExperiencePlanCancelSgl") << "Privacy notice rejected, quitting";
        // The tray's own quit is preferred; a plain exit serves when tray_ holds no ZRSystemTray.
        if (auto* tray = qobject_cast<ZRSystemTray*>(tray_.data()))
            tray->QuitApplication();
        else
            QCoreApplication::exit(0);
        break;
    case ZRUserExperiencePlan::JoinPlan:
        // With false saved, CheckTermsOfService opens the join page again the next time it is
        // called.
        ZRConfigSys::SetAgreeTermsofService(false);
        SetSettingsPlanStatus(false);
        OrbiskReport::StopReport(true);
        userExperiencePlan_->hide();
        ShowNextRemoteMessage();
        break;
    case ZRUserExperiencePlan::LeavePlan:
        // On this page cancel is the choice to leave, so the agreement is withdrawn and reporting
        // stops. No remote notice follows, unlike after the join page.
        ZRConfigSys::SetAgreeTermsofService(false);
        SetSettingsPlanStatus(false);
        OrbiskReport::StopReport(true);
        userExperiencePlan_->hide();
        break;
    default:
        userExperiencePlan_->hide();
        break;
    }
}

// ---- Remote notices -------------------------------------------------------

void MainWindow::LoadRemoteMessages()
{
    const FirebaseConfig::RemoteConfig config = YFFirebaseConrtoller::GetInstance()->GetConfigResult();
    for (const FirebaseConfig::RemoteMessage& message : config.messages) {
        // A message without flavours can be shown for any receiver; the others wait until
        // OnSetReceiverFlover names one. Both lists are only added to, so a second call would
        // queue the same messages again.
        if (message.flavors.empty())
            generalNotices_.push_back(message);
        else
            flavorNotices_.push_back(message);
    }
}

void MainWindow::ShowNextRemoteMessage()
{
    // Tells OnFirebaseTipDialogButton which list to go on with: false means the general one.
    flavorKnown_ = false;
    if (generalNotices_.empty())
        return;
    // front() is a reference into the list, so the message is handed over before erase() removes
    // it.
    NoticeDialog()->SetMessage(generalNotices_.front());
    generalNotices_.erase(generalNotices_.begin());
    NoticeDialog()->show();
    NoticeDialog()->raise();
}

void MainWindow::OnSetReceiverFlover(QString flavor)
{
    receiverFlavor_ = flavor;
    flavorKnown_ = true;
    if (flavorNotices_.empty())
        return;
    // Copied, because the element is erased on the next line and the notice is still needed below.
    const FirebaseConfig::RemoteMessage notice = flavorNotices_.front();
    flavorNotices_.erase(flavorNotices_.begin());
    // A notice that names this receiver's flavour is not for it.
    const std::string own = flavor.toStdString();
    // The notice has already left the list, so a match drops it. With flavours {a, b}, receiver a
    // sees nothing and receiver c sees the notice.
    if (std::find(notice.flavors.begin(), notice.flavors.end(), own) != notice.flavors.end())
        return;
    NoticeDialog()->SetMessage(notice);
    NoticeDialog()->show();
    NoticeDialog()->raise();
}

void MainWindow::OnFirebaseTipDialogButton(FirebaseConfig::ActionButton actionButton)
{
    // Id 1 opens a page of the program named by the value, id 3 a web address. Any other id only
    // moves on to the next notice.
    if (actionButton.id == 1) {
        const std::string& page = actionButton.value;
        if (page == "setting" && Settings()) {
            settingsDialog_->show();
            settingsDialog_->raise();
        } else if (page == "about" && aboutDialog_) {
            aboutDialog_->show();
            aboutDialog_->raise();
        } else if (page == "userExp") {
            OpenWebAddress(ZRConfigSys::GetUserExperienceAddress());
        } else if (page == "device" && controlGranted_) {
            deviceManager_->show();
            deviceManager_->raise();
        }
    } else if (actionButton.id == 3) {
        OpenWebAddress(actionButton.value);
    }
    // Each press brings up the next notice from the list in use. Flavour notices are checked again
    // against the stored receiver flavour.
    if (flavorKnown_)
        OnSetReceiverFlover(receiverFlavor_);
    else
        ShowNextRemoteMessage();
}

void MainWindow::OpenWebAddress(const std::string& address)
{
    // Only web pages: a notice's address never opens a file or a program.
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(address));
    // fromUserInput() gives a bare host name the http scheme, so it passes the test below, while
    // an absolute local path becomes a file address and is refused.
    const QString scheme = url.scheme().toLower();
    if (address.empty() || !url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        ZRLOG(2, "MainWindow::OpenWebAddress") << "not a web address, not opened: " << address;
        return;
    }
    QDesktopServices::openUrl(url);
}
