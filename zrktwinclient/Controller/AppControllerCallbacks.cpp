/*
 * Handles what the session's threads and the network monitor report, and turns it into signals or
 * direct calls on the view and calls on the session's services. A callback that means the link is
 * lost stops the working session and releases the stream service before it reconnects or gives up.
 * The link answer stores the window limit and the master mode, which later callbacks and stream
 * starts read. Texts and lists shared with the GUI thread are written under storedLock_, which is
 * released before the view is told, so a slot that runs at once can take that lock itself.
 */
#include "zrktwinclient/Controller/AppController.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/Controller/AppControllerImpl.h"
#include "zrktwinclient/windows/MainWindow.h"
#include "zrktwinclient/windows/TranslatedPattern.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMetaObject>

#include <cstdlib>

namespace {

QString Translate(const char* key) { return QCoreApplication::translate("AppController", key); }

// The score of a receiver's service version: its first five characters
// and a point, cut at each point; the first piece counts 100 times, the
// second 10 times, the third once.
int VersionScore(const std::string& version)
{
    // The cut to five characters comes before the split: "3.1.12" becomes "3.1.1." and scores 300
    // + 10 + 1 = 311. The added point closes the last piece. A shorter text is taken whole, and a
    // missing or non-numeric piece counts 0 because atoi returns 0 for it.
    const std::string text = version.substr(0, 5) + ".";
    int score = 0;
    int weight = 100;
    size_t begin = 0;
    for (int piece = 0; piece < 3 && begin <= text.size(); ++piece) {
        const size_t end = text.find('.', begin);
        const std::string part = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        score += weight * std::atoi(part.c_str());
        weight /= 10;
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return score;
}

}  // namespace

// The view is asked to push again only when the caller allows a retry and the session still works.
// The main lock keeps the session from being replaced between the null test and the call to
// Working.
void AppController::StreamPlayInitError(bool retry)
{
    ZRLOG(1, "AppController::StreamPlayInitError") << "Failed to init stream";
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    if (retry && impl_->session && impl_->session->Working()) {
        if (MainWindow* view = GetView())
            emit view->changeViewRetryPushStream();
    }
}

void AppController::StreamPlayNoSeat()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    if (!impl_->session || !impl_->session->Working())
        return;
    ZRLOG(1, "AppController::StreamPlayNoSeat") << "No seat";
    MainWindow* view = GetView();
    if (!view)
        return;
    // The view goes back to its ready-to-start state before the tip appears, since the receiver
    // has no place for this stream.
    emit view->changeViewStartPushStream();
    std::string version;
    {
        // Copied out under the lock because SessionServiceVersion writes it on a session thread;
        // the lock is not held while the tip is built and sent.
        std::lock_guard<std::mutex> stored(storedLock_);
        version = serviceVersion_;
    }
    // A version text containing "1.0.8" gets the fixed tip. Otherwise the tip names the limit from
    // the link answer, which is 0 until SessionLinkResponse has stored one.
    const QString tip = version.find("1.0.8") != std::string::npos
                            ? Translate("maxdevice_tip")
                            : FillPattern(Translate("mirror_maxdevice"), QString::number(impl_->maxWindows));
    emit view->showTip(tip);
}

void AppController::StreamPlayRespStart()
{
    // A repeated start answer while the stream is already being pushed is ignored, so the view is
    // not told twice and the start is not confirmed again.
    if (impl_->IsPushingStream())
        return;
    // The view hears of the start before the sender is made: a sender that
    // fails at once reports from another thread, and its failure must reach
    // the view after the start, not be undone by it.
    if (MainWindow* view = GetView())
        emit view->streamPlayRespStart();
    impl_->OnStreamPlayRespStart();
}

void AppController::StreamPlayRespEnd()
{
    // An end answer reaches the view only when nothing is being pushed; during a running stream it
    // is dropped.
    if (impl_->IsPushingStream())
        return;
    if (MainWindow* view = GetView())
        emit view->streamPlayRespEnd();
}

void AppController::StreamPlayRespRefused()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    if (impl_->session && impl_->session->Working()) {
        if (MainWindow* view = GetView())
            emit view->streamPlayRespRefused();
    }
    // Client type 5 gives up the whole session on a refusal, even when the session was not working
    // and the view was told nothing. Other types keep the session and can ask again.
    if (GetClientType() == 5)
        StopSession();
}

void AppController::StreamPlayTouchBackBuild(int result)
{
    ZRLOG(1, "AppController::StreamPlayTouchBackBuild") << "Start touch back " << (result == 1 ? "succeed" : "failed");
    if (MainWindow* view = GetView())
        emit view->streamPlayTouchBackBuild(result);
}

// Confirms the stream and sets touch back as a start answer does, but without telling the view,
// which gets no second start signal for a resumed stream.
void AppController::StreamPlayRespResume()
{
    if (!impl_->IsPushingStream())
        impl_->OnStreamPlayRespStart();
}

// The members assigned here are weak references, so the controller does not keep the services
// alive; they live only as long as someone else owns them. All five are replaced under one hold of
// the lock, which the getters in Impl also take.
void AppController::SetMediaPlayServices(std::shared_ptr<StreamPlayService> streamPlay,
                                         std::shared_ptr<ReverseScreenService> reverseScreen,
                                         std::shared_ptr<ReverseControlService> reverseControl,
                                         std::shared_ptr<FileTransferService> fileTransfer,
                                         std::shared_ptr<ApplicationWindowService> applicationWindow)
{
    std::lock_guard<std::mutex> lock(impl_->serviceLock);
    impl_->streamPlay = streamPlay;
    impl_->reverseScreen = reverseScreen;
    impl_->reverseControl = reverseControl;
    impl_->fileTransfer = fileTransfer;
    impl_->applicationWindow = applicationWindow;
}

void AppController::StreamPlayDecodeError(int code)
{
    // The order of the tests matters: CanDecodeTryReconnect counts a try each time it is called,
    // so it stands last. Codes 1 and 2, and clients without automatic reconnect, therefore use up
    // no try and go straight to stopping the stream.
    if (code != 1 && code != 2 && IsAutoReconnect() && impl_->CanDecodeTryReconnect()) {
        StopWorkingSession();
        ReleaseStreamPlayService();
        Reconnect();
        return;
    }
    MainWindow* view = GetView();
    if (view)
        emit view->changeViewStartPushStream();
    // Without a reconnect, client type 5 ends the session, while the others only stop pushing and
    // stay linked.
    if (GetClientType() == 5)
        StopSession();
    else
        impl_->StopPushingStream();
    // Code 2 also explains itself to the user, after the stream has been stopped.
    if (code == 2 && view)
        emit view->showWarningDialog(Translate("race_screen"));
}

void AppController::SetMirrorToolbarTouch(bool enable)
{
    if (MainWindow* view = GetView())
        emit view->SetMirrorToolbarTouch(enable);
}

void AppController::ReverseScreenRespStart(int width, int height)
{
    ZRLOG(1, "AppController::ReverseScreenRespStart") << "Connect server success and resp";
    if (MainWindow* view = GetView())
        emit view->reverseScreenRespStart(width, height);
    if (std::shared_ptr<ZRMediaPlaySession> session = GetSession())
        session->SetReveseRemoteControl(true, true);
    reverseActive_ = true;
}

void AppController::ReverseScreenRespStop()
{
    // The exchange lets only the first stop after a start close the view's window state; a second
    // stop, or one without a start, finds false. Remote control is switched off below in either
    // case.
    if (reverseActive_.exchange(false)) {
        if (MainWindow* view = GetView())
            emit view->setWindowState(6, false);
    }
    if (std::shared_ptr<ZRMediaPlaySession> session = GetSession())
        session->SetReveseRemoteControl(false, false);
}

void AppController::OnReverseScreenResp(int result, const std::string& address, int port)
{
    ZRLOG(1, "AppController::OnReverseScreenResp") << "After click start reverse screen button and connect server";
    // Only result 1 carries an address and port to receive from; any other result leaves the
    // reverse screen unstarted.
    if (result != 1)
        return;
    if (std::shared_ptr<ReverseScreenService> reverse = impl_->GetReverseScreenService())
        reverse->StartReceiving(address, port);
}

void AppController::ReverseScreenFrame(int width, int height, uint8_t** planes, int* pitches)
{
    // A direct call on the calling thread, not a signal: the planes and pitches are raw pointers,
    // and a queued signal could deliver them after the caller has reused its buffers.
    if (MainWindow* view = GetView())
        view->RenderYuvFrame(width, height, planes, pitches);
}

void AppController::ReverseReceiveDataTimeOut()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    ZRLOG(1, "AppController::ReverseReceiveDataTimeOut") << "Reverse receive data timeout";
    if (MainWindow* view = GetView()) {
        emit view->reverseReceiveDataTimeout();
        emit view->showTip(Translate("receivedatatimeout_tip"));
    }
}

void AppController::ReceiverCommand(int kind, int left, int top, int right, int bottom)
{
    MainWindow* view = GetView();
    if (!view)
        return;
    // Kinds 8 and 9 also set the stream's full-screen state to 1 and 0. Every kind, these two
    // included, then goes on to the view with its rectangle.
    if (kind == 8)
        impl_->SetFullScreenState(1);
    else if (kind == 9)
        impl_->SetFullScreenState(0);
    view->SetStreamWindowRect(kind, left, top, right, bottom);
}

void AppController::ResponseApplicationWindowInfo(const std::vector<WindowCaptureinfo>& windows)
{
    {
        // The signal below carries no list, so the new one must be stored first; otherwise a slot
        // that fetches it could still find the old one.
        std::lock_guard<std::mutex> lock(storedLock_);
        windowList_ = windows;
    }
    if (MainWindow* view = GetView())
        emit view->ReponseApplicationWindowinfoSgl();
}

// Receivers not marked as high version are ignored. The first close notice only sets the flag and
// is not shown; close notices after it reach the view. Opening always reaches the view but leaves
// the flag alone, so in the sequence open, close, close only the second close is passed on.
void AppController::SetRemoteControlNotify(bool open)
{
    if (!highVersionReceiver_)
        return;
    MainWindow* view = GetView();
    if (open) {
        if (view)
            emit view->SetRemoteControlNotify(true);
    } else if (remoteControlNotified_) {
        if (view)
            emit view->SetRemoteControlNotify(false);
    } else {
        ZRLOG(1, "AppController::SetRemoteControlNotify") << "No notity remote control";
        remoteControlNotified_ = true;
    }
}

// The file name in the request is not used. The view shows transferName_, which holds the
// receiver's name from the link answer until SetTransferFileName puts another text there.
void AppController::DocumentFileTransferRequest(const std::string&, int source)
{
    std::string name;
    {
        std::lock_guard<std::mutex> lock(storedLock_);
        name = transferName_;
    }
    if (MainWindow* view = GetView())
        emit view->showDocumentFileTransferServerRequest(QString::fromUtf8(name.c_str()), source);
}

void AppController::DocumentFileTransferProgress(int) {}

void AppController::DocumentFileTransferSave(const std::string& name, int64_t size, const char* data)
{
    // An empty file is allowed, even with a null pointer, because no byte of it is read. A
    // negative size, or a positive one without data, is refused before the pointer is used.
    if (size < 0 || (size > 0 && !data)) {
        ZRLOG(3, "AppController::DocumentFileTransferSave") << "refused a received file of size " << size;
        return;
    }
    // The receiver's name is only a proposal, and never a path.
    std::string proposal = QFileInfo(QString::fromLocal8Bit(name.c_str())).fileName().toStdString();
    // QFileInfo leaves an empty name for a text that ends in a slash, and "." and ".." name
    // directories, so these get a plain default name.
    if (proposal.empty() || proposal == "." || proposal == "..")
        proposal = "picture";
    MainWindow* view = GetView();
    if (!view) {
        ZRLOG(2, "AppController::DocumentFileTransferSave") << "no window to ask where to save";
        return;
    }
    // The dialog runs later on the GUI thread, so the session's thread does
    // not wait for the user. The pointer is valid only during this call: the
    // session's own buffer is kept when it is the one (no copy of the file),
    // anything else is copied.
    FileTransferService::FileBytes bytes;
    if (std::shared_ptr<FileTransferService> transfer = impl_->GetFileTransferService())
        bytes = transfer->TakeReceivedFile(data);
    // Falls back to a copy when the service is gone, does not hand over its buffer, or hands over
    // one of another length. The copy must be made here, before this call returns.
    if (!bytes || static_cast<int64_t>(bytes->size()) != size)
        bytes = std::make_shared<std::vector<char>>(data, data + size);
    QMetaObject::invokeMethod(
        view,
        [this, proposal, bytes] {
            // The lambda holds the shared bytes, so they outlive the session's call for as long as
            // the dialog is open. An empty path means the user cancelled and nothing is written.
            const std::string path = AskSaveFileName(proposal);
            if (path.empty())
                return;
            QFile file(QString::fromStdString(path));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return;
            file.write(bytes->data(), static_cast<qint64>(bytes->size()));
        },
        Qt::QueuedConnection);
}

std::string AppController::AskSaveFileName(const std::string& proposal)
{
    return QFileDialog::getSaveFileName(GetView(), QString(), QString::fromStdString(proposal),
                                        "Picture File(*)")
        .toStdString();
}

void AppController::DocumentCancelTransfer(int source)
{
    MainWindow* view = GetView();
    if (!view)
        return;
    // Source 101 is passed on only when the transfer service exists and is not busy; every other
    // source goes to the view at once.
    if (source != 101) {
        emit view->DocumentCancelTransfer(source);
        return;
    }
    std::shared_ptr<FileTransferService> transfer = impl_->GetFileTransferService();
    if (transfer && !transfer->IsBusy())
        emit view->DocumentCancelTransfer(101);
}

void AppController::ChangeOrientation()
{
    if (MainWindow* view = GetView())
        emit view->SetChangeOrientation();
}

void AppController::SessionRequestTimeout(int code)
{
    ZRLOG(1, "AppController::SessionRequestTimeout") << "Request timeout: " << code;
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    // Acts only when the current session recognises the calling thread as its own, so that a late
    // timeout from an earlier session does not stop the one that replaced it.
    if (!impl_->session || !impl_->session->IsOwnThread())
        return;
    StopWorkingSession();
    ReleaseStreamPlayService();
    // Clients with automatic reconnect try again without a closed signal from here. The others
    // show the closed view and the network failure, then end the session.
    if (IsAutoReconnect()) {
        Reconnect();
        ZRLOG(1, "AppController::SessionRequestTimeout") << "Request timeout reconnect ";
        return;
    }
    if (MainWindow* view = GetView()) {
        emit view->changeViewSessionClosed();
        emit view->NetWorkFailSgl();
    }
    StopSession();
    ZRLOG(1, "AppController::SessionRequestTimeout") << "Request timeout stop session ";
}

void AppController::SessionLinkResponse(bool linked, bool limitReached, int, int maxWindows, int master,
                                        const std::string& receiverName, const std::string& serviceVersion,
                                        const std::string&, const std::string& flavor)
{
    {
        // The lock covers only this check and is released before the view is told; the failure
        // branch takes it again to stop the session.
        std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
        if (!impl_->session || !impl_->session->IsOwnThread())
            return;
    }
    // The limit, master mode, flavor and service version are taken over whether or not the link
    // was accepted.
    impl_->maxWindows = maxWindows;
    impl_->masterMode = master != 0;
    MainWindow* view = GetView();
    if (view) {
        emit view->setMasterMode(master != 0);
        emit view->setReceiverFlover(QString::fromUtf8(flavor.c_str()));
        emit view->setMaxNumberOfWindow(maxWindows);
    }
    ZRConfigSys::SetServiceVersion(serviceVersion);
    if (linked) {
        ZRLOG(1, "AppController::SessionLinkResponse") << "Build session success";
        if (view)
            emit view->setReceiverName(QString::fromUtf8(receiverName.c_str()));
        {
            std::lock_guard<std::mutex> lock(storedLock_);
            transferName_ = receiverName;
        }
        if (view)
            emit view->changeViewLinkSuccess();
    } else {
        ZRLOG(1, "AppController::SessionLinkResponse") << "Failed to link session";
        {
            std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
            StopWorkingSession();
        }
        ReleaseStreamPlayService();
        if (limitReached)
            ChangeViewLinkReachConnectionLimitError();
        else
            ChangeViewLinkError();
    }
    // Either answer ends an automatic reconnect. An answer dropped by the check at the top leaves
    // the mode as it was.
    linkMode_ = 0;
}

void AppController::SessionDisplayCount(int count)
{
    if (MainWindow* view = GetView())
        emit view->setNumberOfWindow(count);
}

void AppController::ShowWarningDialog(const std::wstring& text)
{
    if (MainWindow* view = GetView())
        emit view->showWarningDialog(QString::fromStdWString(text));
}

void AppController::SendControlGrant(ControlGrantMsgPtr message)
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    if (GetClientType() != 3)
        return;
    if (MainWindow* view = GetView())
        emit view->sendControlGrant(message);
}

void AppController::ReportDeviceStatus(DeviceReportMsgPtr message)
{
    if (GetClientType() != 3)
        return;
    if (MainWindow* view = GetView())
        emit view->reportDeviceStatus(message);
}

void AppController::ReportFullScreenStatus(bool fullScreen)
{
    if (MainWindow* view = GetView())
        emit view->reportFullScreenStatus(fullScreen);
}

void AppController::SessionServiceVersion(const std::string& version)
{
    {
        std::lock_guard<std::mutex> lock(storedLock_);
        serviceVersion_ = version;
    }
    // An empty version is stored but does not change the high-version mark, which keeps its last
    // value.
    if (version.empty())
        return;
    // Texts shorter than five characters are not high: "3.1" is not,
    // "3.1.0" is.
    highVersionReceiver_ = version.size() >= 5 && VersionScore(version) >= 310;
    if (MainWindow* view = GetView())
        view->SetHighVersionReceiver(highVersionReceiver_);
}

void AppController::ReviceChangeBitRate(int bitRate)
{
    if (MainWindow* view = GetView())
        emit view->ReviceChangeBitRate(bitRate);
}

void AppController::SetTransferFileName(const std::string& name)
{
    // An empty name keeps the earlier one, so the request dialog still has a text to show.
    if (name.empty())
        return;
    std::lock_guard<std::mutex> lock(storedLock_);
    transferName_ = name;
}

void AppController::SessionServerClosed()
{
    {
        std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
        if (!impl_->session || !impl_->session->IsOwnThread())
            return;
        // The session is stopped under the main lock, and the block then ends so that this method
        // no longer holds it while StopSession runs.
        StopWorkingSession();
    }
    ReleaseStreamPlayService();
    StopSession();
    if (MainWindow* view = GetView())
        emit view->changeViewServerAutoDisconect();
}

void AppController::SetMasterMode(int mode)
{
    // Any nonzero mode means master. The stored value decides how the next stream start or occupy
    // request is sent.
    impl_->masterMode = mode != 0;
    if (MainWindow* view = GetView())
        emit view->setMasterMode(mode != 0);
}

void AppController::SetNewestNetInfo(INetworkMonitor::NetInfoPack& info)
{
    // With no network left the session is stopped and the stream service released, but no
    // reconnect is started here. The view receives the information for every type.
    if (info.type == INetworkMonitor::NET_NONE) {
        std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
        StopWorkingSession();
        ReleaseStreamPlayService();
    }
    if (MainWindow* view = GetView()) {
        view->SetNetInfo(info);
        emit view->setNewestNetInfo(info);
    }
}
