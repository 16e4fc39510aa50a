// The main window's stream state, its reverse screen and the stream
// control panel's requests.
#include "zrktwinclient/windows/MainWindow.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "ui_MainWindow.h"
#include "zrktwinclient/Controller/AppController.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"
#include "zrktwinclient/ZRDeviceManager/ZRNotifyWindow.h"
#include "zrktwinclient/stream/StreamControlPanel.h"
#include "zrktwinclient/stream/ZRRevresePlayClient.h"
#include "zrktwinclient/windows/MainWindowLook.h"
#include "zrktwinclient/windows/YFTipDialog.h"

#include <QTimer>
#include <QWindow>

namespace {

using MainWindowLook::ButtonLook;
using MainWindowLook::DisabledLook;

// How long OnCancelTopmost holds the window above the others before letting go.
constexpr int kTopmostMilliseconds = 100;

}  // namespace

// ---- Stream state -------------------------------------------------------

void MainWindow::OnStreamPlayRespStart()
{
    // Accepted rather than closed, so that a wait running in ShowMasterRequestWait does not end
    // the stream that has just started.
    if (tipDialog_)
        tipDialog_->accept();
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnStreamPlayStarted();
}

void MainWindow::OnStreamPlayRespEnd()
{
    if (tipDialog_)
        tipDialog_->accept();
    // The stream is already over, so only the view is reset; no EndStream is sent from here.
    OnChangeViewStartPushStream();
}

void MainWindow::OnChangeViewRequestingPushStream(bool) {}

void MainWindow::OnStreamPlayTouchBackBuild(int retcode)
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnTouchBackBuild(retcode);
}

void MainWindow::OnSetWindowNumber(int number)
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetNumberOfWindow(number);
}

void MainWindow::OnSetMaxNumberOfWindow(int number)
{
    // Each holder keeps its own limit. The reverse window and the panel may be absent; the other
    // three are expected to exist.
    deviceManager_->SetMaxNumberOfWindow(number);
    if (reverseWindow_)
        reverseWindow_->SetMaxNumberOfWindow(number);
    photoWindow_->SetMaxNumberOfWindow(number);
    documentWindow_->SetMaxNumberOfWindow(number);
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetMaxNumberOfWindow(number);
}

void MainWindow::OnSetMirrorToolbarTouch(bool isEnable)
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetToolbarTouchEnabled(isEnable);
}

void MainWindow::OnReportFullScreenStatus(bool fullScreen)
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetFullScreenStatus(fullScreen);
}

void MainWindow::OnResetRatio()
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetKeepRatio(false);
}

void MainWindow::OnReviceChangeBitRate(int bitrate)
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnReceiverBitRateChange(bitrate);
}

void MainWindow::OnSetChangeOrientation()
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnChangeOrientation();
}

// While this is false, the wait, refusal and apply-again tips return without showing anything.
void MainWindow::OnSetMasterMode(bool bIsControlMode) { masterMode_ = bIsControlMode; }

void MainWindow::OnNetWorkFail() { ResetViewsAfterLink(); }

void MainWindow::ResetViewsAfterLink()
{
    // The panel learns of the end first, then the picker state is undone, and the device list is
    // closed after that.
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnSessionEnded();
    loadingOverlay_->hide();
    if (pickerTopmost_) {
        // Must come before OnCloseDeviceList, which clears controlGranted_: the device button gets
        // its normal look back only while that flag is still set.
        RestoreTitleButtons();
        ClearTopmost();
    }
    OnCloseDeviceList();
    TitleBarAtRest();
}

// ---- Reverse screen -----------------------------------------------------

void MainWindow::OnReverseScreenRespStart(int w, int h)
{
    if (tipDialog_)
        tipDialog_->accept();
    // A size the player cannot use takes the same way out as a timeout: the reverse screen is
    // stopped, its window hidden and the panel's switch enabled again.
    if (!ZRRevresePlayClient::IsUsableReceiverSize(w, h)) {
        ZRLOG(3, "MainWindow::OnReverseScreenRespStart") << "reverse screen of " << w << "x" << h << " refused";
        OnReverseReceiveDataTimeout();
        return;
    }
    repaint();
    // The switch stays off while the reverse screen runs, until HideReverseWindow or OnWindowState
    // turns it on again.
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetReverseScreenEnabled(false);
    if (reverseWindow_)
        emit reverseWindow_->reverseScreenRespStart(w, h);
}

// The common end of a timeout, an exit and a close. It changes only local windows and the panel;
// the callers tell the controller.
void MainWindow::HideReverseWindow()
{
    SetTrayIconVisible(true);
    if (reverseWindow_)
        reverseWindow_->hide();
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetReverseScreenEnabled(true);
}

void MainWindow::OnReverseReceiveDataTimeout()
{
    if (controller_)
        controller_->StopReverseScreen();
    HideReverseWindow();
}

void MainWindow::OnReverseWindowExit() { OnReverseReceiveDataTimeout(); }

void MainWindow::OnReverseWindowClose()
{
    // Unlike a timeout or an exit, a close hides the window first and then calls
    // CloseReverseScreen instead of StopReverseScreen.
    HideReverseWindow();
    if (controller_)
        controller_->CloseReverseScreen();
}

void MainWindow::OnWindowState(int itype, bool bishide)
{
    SetTrayIconVisible(!bishide);
    // The main window and the tray icon are shown and hidden together.
    setVisible(!bishide);
    // 6: the receiver ended the reverse screen.
    if (itype == 6 && reverseWindow_) {
        emit reverseWindow_->CtrlStartReverseScreen();
        reverseWindow_->hide();
        if (StreamControlPanel* panel = GetStreamControlPanel())
            panel->SetReverseScreenEnabled(true);
        // Shows the main window even if bishide has just hidden it, since the reverse window is
        // gone.
        show();
    }
}

void MainWindow::OnSetRemoteControlNotify(bool open)
{
    if (reverseWindow_)
        emit reverseWindow_->SetRemoteControlNotifySgl(open);
}

// ---- The stream control panel's requests --------------------------------

void MainWindow::OnResumeStreamClick()
{
    if (controller_)
        controller_->ResumeStream();
}

void MainWindow::OnPauseStreamClick()
{
    if (controller_)
        controller_->PauseStream();
}

void MainWindow::OnStartStreamClick(HWND hwnd, bool isDocument, MirrorType mirrorType)
{
    if (controller_)
        controller_->StartStream(hwnd, isDocument, mirrorType);
}

void MainWindow::OnEndStreamClick()
{
    ZRConfigSys::CloseExtendScreenExe();
    if (controller_)
        controller_->EndStream();
    if (tipDialog_)
        tipDialog_->hide();
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetMirrorEnabled(true);
    // Also drops a minimise that OnHideTop queued in the same turn, so the window stays in view
    // after the stream ends.
    OnCancelTopmost();
    // Keeps the title bar within reach: a window at y -30 moves to 0 with x unchanged, and one at
    // 0 or below that edge stays where it is.
    if (y() < 0)
        move(x(), 0);
}

void MainWindow::OnCutoverStreamClick(HWND hwnd, MirrorType mirrorType)
{
    if (controller_)
        controller_->CutoverStream(hwnd, mirrorType);
}

void MainWindow::OnSetCutoverModule(bool caputruetype)
{
    if (controller_)
        controller_->SetCutoverModule(caputruetype);
}

void MainWindow::OnChangeStreamResolutionClick(bool high)
{
    if (controller_)
        controller_->ChangeStreamResolution(high);
}

void MainWindow::OnChangeBitRate(int bitrate)
{
    if (controller_)
        controller_->ChangeBitRate(bitrate);
}

void MainWindow::OnCloseTouchClick()
{
    if (controller_)
        controller_->CloseTouchBack();
    // The switch is reported even when there is no controller to act on it.
    OrbiskReport::MirrorTouchBackSwitch(false);
}

void MainWindow::OnOpenTouchClick()
{
    if (controller_)
        controller_->OpenTouchBack();
    OrbiskReport::MirrorTouchBackSwitch(true);
}

void MainWindow::OnFullScreenClick(bool on)
{
    if (controller_)
        controller_->FullScreen(on);
}

void MainWindow::OnKeepRatioScreenClick(bool keep)
{
    if (controller_)
        controller_->KeepRatioScreen(keep);
}

void MainWindow::OnReverseScreenClick(bool ismirror)
{
    // The question is asked only when a mirror is running as well; otherwise the reverse screen
    // starts at once.
    if (!ismirror) {
        StartReverseScreen();
        return;
    }
    // exec() runs a nested event loop in which the window or the dialog can be destroyed; the two
    // guarded pointers show what is left afterwards.
    QPointer<MainWindow> self(this);
    QPointer<YFTipDialog> dialog = new YFTipDialog(GetMainFrame());
    DPIHelper::ResizeWidgetByDPI(dialog);
    dialog->SetButtonTexts(tr("cancel"), tr("confirm"));
    dialog->SetTexts(tr("notify_mirror_and_sync_label"), tr("notify_mirror_and_sync_tip"));
    const int result = dialog->exec();
    // Freed before the early return below, so neither path leaves the dialog behind.
    if (dialog)
        dialog->deleteLater();
    if (!self)
        return;
    if (result == QDialog::Accepted) {
        StartReverseScreen();
        // StartReverseScreen may have blocked in the wait tip and outlived this window, so nothing
        // after it may use a member.
        OrbiskReport::MirrorBothMirrorAndDesktopSync(true);
    } else {
        OrbiskReport::MirrorBothMirrorAndDesktopSync(false);
    }
}

void MainWindow::StartReverseScreen()
{
    ZRLOG(1, "MainWindow::StartReverseScreen") << "Click start reverse screen ";
    if (reverseWindow_) {
        emit reverseWindow_->CtrlStartReverseScreen();
        reverseWindow_->ResetRenderer();
    }
    if (controller_)
        controller_->StartReverseScreen();
    // Comes last because it can block until the tip closes, and the window may be gone when it
    // returns. The 1 makes a cancel stop the reverse screen.
    ShowMasterRequestWait(1);
}

void MainWindow::OnGetCaptureWindow()
{
    // The overlay goes up before the request and stays until OnReponseApplicationWindowinfo or
    // ResetViewsAfterLink hides it.
    loadingOverlay_->show();
    loadingOverlay_->raise();
    if (controller_)
        controller_->RequestCaptureWindow();
    SetTopmost(true);
}

void MainWindow::OnReponseApplicationWindowinfo()
{
    // Hidden before the panel is tested, so the overlay goes away even when there is no panel.
    loadingOverlay_->hide();
    StreamControlPanel* panel = GetStreamControlPanel();
    if (!panel)
        return;
    panel->SetThumbnailHost(static_cast<HWND>(windowHandle_));
    // Without a controller the panel still gets an answer, an empty list.
    panel->ReponseApplicationWindowInfo(controller_ ? controller_->GetApplicationWindowInfo()
                                                    : std::vector<WindowCaptureinfo>());
}

void MainWindow::OnShowWindow()
{
    // The other windows are put away so that they do not cover the picker.
    deviceManager_->hide();
    if (settingsDialog_)
        settingsDialog_->hide();
    if (aboutDialog_)
        aboutDialog_->hide();
    SetButtonLook(ui_->menuButton, DisabledLook("menu_disabled.png"), false);
    SetButtonLook(ui_->miniButton, DisabledLook("minimize_disabled.png"), false);
    if (controlGranted_)
        SetButtonLook(ui_->deviceButton, DisabledLook("device_disabled.png"), false);
    showNormal();
    SetTopmost(true);
    // Remembered until RestoreTitleButtons runs. Meanwhile a new grant shows the device button
    // disabled, and a lost link knows it has buttons to restore.
    pickerTopmost_ = true;
}

void MainWindow::MinimiseSoon()
{
    // The minimise waits for the event loop, so later code in the same turn can still call it off
    // by clearing this flag.
    minimisePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Two calls in one turn queue two of these: the first clears the flag and minimises,
            // the second stops here.
            if (!minimisePending_)
                return;
            minimisePending_ = false;
            showMinimized();
        },
        Qt::QueuedConnection);
}

void MainWindow::BringForward()
{
    // Without this, a minimise queued earlier would undo the showNormal() below.
    minimisePending_ = false;
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::OnHideTop()
{
    // A stream ended in the same turn (the toolbar's stop after a switch)
    // brings the window forward instead.
    MinimiseSoon();
    RestoreTitleButtons();
}

void MainWindow::RestoreTitleButtons()
{
    SetButtonLook(ui_->menuButton, ButtonLook("menuButton", "menu_normal.png", "menu_hover.png"), true);
    SetButtonLook(ui_->miniButton, ButtonLook("miniButton", "minimize_normal.png", "minimize_hover.png"), true);
    // Without a grant the button is hidden by OnCloseDeviceList, so its look is left alone.
    if (controlGranted_)
        SetButtonLook(ui_->deviceButton, ButtonLook("deviceButton", "device_normal.png", "device_hover.png"), true);
    pickerTopmost_ = false;
}

void MainWindow::OnCancelTopmost()
{
    minimisePending_ = false;
    // From the tray the reverse-screen window's device list comes forward.
    if (isHidden()) {
        // The main window stays hidden in this case, and the pending minimise has already been
        // dropped.
        if (reverseWindow_)
            reverseWindow_->ShowDeviceList();
        return;
    }
    showNormal();
    // Being above the others for 100 ms brings the window to the front without keeping it there.
    SetTopmost(true);
    QTimer::singleShot(kTopmostMilliseconds, this, &MainWindow::ClearTopmost);
}

void MainWindow::SetTopmost(bool topmost)
{
    // Only turning the state on raises the window and takes the focus; ClearTopmost leaves both as
    // they are.
    if (topmost) {
        raise();
        activateWindow();
    }
    // The native window keeps its place in the stacking order of the
    // desktop; only the "above" state changes, without re-creating it.
    if (QWindow* native = windowHandle())
        native->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

// Gives the timer in OnCancelTopmost a member function without arguments to call.
void MainWindow::ClearTopmost() { SetTopmost(false); }
