/*
 * Carries the user's stream, reverse-screen and mouse actions to the services that impl_ holds.
 * The plain forwarders fetch a service as a shared_ptr, call it if it exists and otherwise do
 * nothing, so they may be called before a stream has started or after it has ended. News for the
 * window travels the other way, as signals emitted on the view. StartStream and CutoverStream
 * record whether the screen is extended, and WndFullScreenChange later uses that when it looks for
 * a slide show. The two toggles take the main lock, need a working session, and either stop a
 * running push or begin one.
 */
#include "zrktwinclient/Controller/AppController.h"

#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRUtils/ZRPPTHelper.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/Controller/AppControllerImpl.h"
#include "zrktwinclient/windows/MainWindow.h"

void AppController::StartStream(HWND window, bool isDocument, int mirrorType)
{
    // Kept for WndFullScreenChange, which passes it to the slide show check. Another mirror type
    // clears it, so a mirror started after an extended one does not inherit the flag.
    extendMode_ = mirrorType == MirrorExtend;
    impl_->StartPushingStream(window, isDocument, mirrorType);
}

void AppController::EndStream()
{
    // The local shared_ptr keeps the service alive until the call returns, even if another thread
    // drops the controller's reference meanwhile.
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService())
        stream->StopPushingAndInform();
}

void AppController::PauseStream()
{
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService())
        stream->Pause();
}

void AppController::ResumeStream()
{
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService())
        stream->Resume();
}

void AppController::CutoverStream(HWND window, int mirrorType)
{
    // Updated before the stream check, so the extend flag follows the request even when no stream
    // exists. The window and mirror type in impl_ change only when there is a stream to switch.
    extendMode_ = mirrorType == MirrorExtend;
    std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService();
    if (!stream)
        return;
    impl_->currentWindow = window;
    impl_->mirrorType = mirrorType;
    stream->SwitchSource(window, mirrorType);
}

void AppController::FullScreen(int state)
{
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService())
        stream->FullScreen(state);
}

void AppController::KeepRatioScreen(bool keep)
{
    // The service is told whether to stretch, which is the opposite of keeping the ratio: keep ==
    // true arrives as Stretch(false).
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService())
        stream->Stretch(!keep);
}

void AppController::OpenTouchBack()
{
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService())
        stream->OpenTouchBack();
}

void AppController::CloseTouchBack()
{
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService())
        stream->CloseTouchBack();
}

void AppController::ChangeStreamResolution(int resolution)
{
    // A missing stream is not ignored here as it is in the neighbouring setters. It is taken as a
    // dead session: the working session is stopped, and the view is told to release its stream
    // service and show the closed state.
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService()) {
        stream->SetResolution(resolution);
        return;
    }
    StopWorkingSession();
    if (MainWindow* view = GetView()) {
        emit view->releaseStreamPlayService();
        emit view->changeViewSessionClosed();
    }
}

void AppController::ChangeBitRate(int bitRate)
{
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService())
        stream->SetBitRate(bitRate);
}

void AppController::SetCutoverModule(bool captureMode)
{
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService())
        stream->SetCaptureMode(captureMode);
}

void AppController::RequestCaptureWindow()
{
    if (std::shared_ptr<ApplicationWindowService> windows = impl_->GetApplicationWindowService())
        windows->RequestWindowList();
}

std::vector<WindowCaptureinfo> AppController::GetApplicationWindowInfo()
{
    // The list is copied while the lock is held, so the caller gets its own snapshot and needs no
    // lock to walk it.
    std::lock_guard<std::mutex> lock(storedLock_);
    return windowList_;
}

void AppController::StartReverseScreen()
{
    ZRLOG(1, "AppController::StartReverseScreen") << "Click start reverse screen button";
    // Cleared before the service starts, so that a new reverse screen does not begin with the flag
    // left by the previous one.
    remoteControlNotified_ = false;
    ZRLOG(1, "AppController::StartReverseScreen") << "Start reverse screen";
    if (std::shared_ptr<ReverseScreenService> reverse = impl_->GetReverseScreenService())
        reverse->Start(GetClientSubType());
}

void AppController::StopReverseScreen()
{
    ZRLOG(1, "AppController::StopReverseScreen") << "Stop reverse screen";
    if (MainWindow* view = GetView())
        emit view->setWindowState(0, false);
    // Remote control is switched off on the session before the screen and control services stop.
    // Each of these steps has its own null check, so one absent part does not keep the others from
    // being stopped.
    if (std::shared_ptr<ZRMediaPlaySession> session = GetSession()) {
        session->SetReveseRemoteControl(false, false);
        ZRLOG(1, "AppController::Impl::StopReverseScreen") << "Stop reverse screen";
    }
    if (std::shared_ptr<ReverseScreenService> reverse = impl_->GetReverseScreenService())
        reverse->Stop();
    if (std::shared_ptr<ReverseControlService> control = impl_->GetReverseControlService())
        control->Stop();
}

void AppController::CloseReverseScreen()
{
    // reverseActive_ is cleared only after the stop sequence has run. StopReverseScreen on its own
    // leaves that flag as it was.
    StopReverseScreen();
    reverseActive_ = false;
}

void AppController::SetReverseVideoRect(int width, int height, int left, int top)
{
    // Width and height come before left and top. All four are ints, so swapped arguments would
    // still compile.
    if (std::shared_ptr<ReverseControlService> control = impl_->GetReverseControlService())
        control->SetVideoRect(width, height, left, top);
}

namespace {

// Runs the call only when a control service exists. The reference may bind to the temporary that
// GetReverseControlService returns, because that temporary lives until the whole call expression
// ends; storing the reference for later use would not be valid.
template <typename Call>
void WithReverseControl(const std::shared_ptr<ReverseControlService>& control, Call call)
{
    if (control)
        call(*control);
}

}  // namespace

void AppController::ReverseMouseLeftDown(int x, int y)
{
    WithReverseControl(impl_->GetReverseControlService(),
                       [&](ReverseControlService& c) { c.LeftDown(static_cast<float>(x), static_cast<float>(y)); });
}

void AppController::ReverseMouseLeftUp(int x, int y)
{
    WithReverseControl(impl_->GetReverseControlService(),
                       [&](ReverseControlService& c) { c.LeftUp(static_cast<float>(x), static_cast<float>(y)); });
}

void AppController::ReverseMouseDoubleClick(int x, int y)
{
    WithReverseControl(impl_->GetReverseControlService(), [&](ReverseControlService& c) {
        c.LeftDoubleClick(static_cast<float>(x), static_cast<float>(y));
    });
}

void AppController::ReverseMouseRightDown(int x, int y)
{
    WithReverseControl(impl_->GetReverseControlService(),
                       [&](ReverseControlService& c) { c.RightDown(static_cast<float>(x), static_cast<float>(y)); });
}

void AppController::ReverseMouseRightUp(int x, int y)
{
    WithReverseControl(impl_->GetReverseControlService(),
                       [&](ReverseControlService& c) { c.RightUp(static_cast<float>(x), static_cast<float>(y)); });
}

void AppController::ReverseMouseMove(int x, int y)
{
    WithReverseControl(impl_->GetReverseControlService(),
                       [&](ReverseControlService& c) { c.Move(static_cast<float>(x), static_cast<float>(y)); });
}

void AppController::ReverseMouseWheel(int dx, int dy)
{
    WithReverseControl(impl_->GetReverseControlService(),
                       [&](ReverseControlService& c) { c.Wheel(static_cast<float>(dx), static_cast<float>(dy)); });
}

void AppController::ReverseMouseLeave()
{
    WithReverseControl(impl_->GetReverseControlService(), [](ReverseControlService& c) { c.Leave(); });
}

void AppController::SendFileTransferResponse(bool accept, int source)
{
    if (std::shared_ptr<FileTransferService> transfer = impl_->GetFileTransferService())
        transfer->Answer(accept, source);
}

void AppController::WndFullScreenChange(bool fullScreen)
{
    // Window changes matter only while a stream is being pushed. Leaving full screen reports state
    // 0 at once, whereas entering it reports state 1 only if a slide show is found, so another
    // program going full screen sends nothing.
    if (!impl_->IsPushingStream())
        return;
    if (!fullScreen) {
        impl_->SetFullScreenState(0);
        ZRLOG(1, "AppController::WndFullScreenChange") << "Quit full screen.";
        return;
    }
    if (ZRPPTHelper::IsPPTShowing(extendMode_)) {
        impl_->SetFullScreenState(1);
        ZRLOG(1, "AppController::WndFullScreenChange") << "Start play PPT.";
    } else {
        ZRLOG(1, "AppController::WndFullScreenChange") << "No detect PPT.";
    }
}

void AppController::ToggleStartStream()
{
    ZRLOG(1, "AppController::ToggleStartStream") << "Start stream.";
    // Emitted before the main lock is taken, so slots that run directly do not run under it.
    if (MainWindow* view = GetView())
        emit view->closeModalDialogs();
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    if (!impl_->session || !impl_->session->Working()) {
        ZRLOG(1, "AppController::ToggleStartStream") << "Failed to start stream because no alive session.";
        return;
    }
    // The same action serves as start and stop. While pushing, the server is informed first and
    // the session is stopped afterwards, since the message has to go out before the session ends.
    if (impl_->IsPushingStream()) {
        impl_->StopPushingStreamAndInformServer();
        StopSession();
        return;
    }
    OrbiskReport::MirrorDongleStart();
    // Goes straight to impl_ rather than through StartStream, so extendMode_ keeps its earlier
    // value.
    impl_->StartPushingStream(0, false, MirrorDongle);
    ChangeViewRequestingPushStream(false);
}

void AppController::ToggleOccupyStream()
{
    if (MainWindow* view = GetView())
        emit view->closeModalDialogs();
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    if (!impl_->session || !impl_->session->Working()) {
        ZRLOG(1, "AppController::ToggleOccupyStream") << "Failed to occupy stream because no alive session.";
        return;
    }
    // As in ToggleStartStream, an active push is ended together with its session. The two toggles
    // differ only in what they begin: this one asks to occupy the stream instead of pushing at
    // once.
    if (impl_->IsPushingStream()) {
        impl_->StopPushingStreamAndInformServer();
        StopSession();
        return;
    }
    OrbiskReport::MirrorDongleStart();
    impl_->StartOccupyStream();
    ChangeViewRequestingPushStream(false);
}
