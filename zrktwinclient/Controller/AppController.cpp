/*
 * Drives the client's link to a receiver, from an address or code to a running session, and back
 * through stop, retry and shutdown. StartLink starts a socket builder whose answer arrives in
 * SocketBuilt: success becomes a media session, while failure leads to another reconnect, the next
 * candidate of the code or the error page. Two timers carry the delayed attempts. The recursive
 * mainLock guards the session and the link target, serviceLock guards the services, and the view
 * is read through an atomic pointer. Shutdown stops the threads that call back before the members
 * are destroyed.
 */
#include "zrktwinclient/Controller/AppController.h"

#include "platform/os/Ipv4Text.h"

#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/ZRUtils/ApplicationUtils.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/Controller/AppControllerImpl.h"
#include "zrktwinclient/Controller/ZRPinCodeController.h"
#include "zrktwinclient/windows/MainWindow.h"

#if __has_include("platform/Formkit/DPIHelper.h")
#include "platform/Formkit/DPIHelper.h"
#define ZR_HAVE_DPI_HELPER 1
#endif

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// Waits for the threads of everything the controller stopped, before the
// objects they call back are destroyed.
constexpr std::chrono::seconds kThreadsEndWait{15};

}  // namespace

AppController::AppController() : AppController(std::make_shared<NetworkMonitor>(-1, 1, 0)) {}

AppController::AppController(std::shared_ptr<NetworkMonitor> networkMonitor)
    : impl_(std::make_unique<Impl>(this)), pinCodeController_(std::make_unique<ZRPinCodeController>())
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    impl_->networkMonitor = std::move(networkMonitor);
    impl_->pingController = std::make_unique<ZRUtils::PingController>();
    impl_->maxWindows = 0;
    impl_->masterMode = false;
    impl_->decodeRetries = 0;
    impl_->reconnectTimer = std::make_unique<ZRUtils::ZRTimer>(1000, [this] { ReconnectImpl(); });
    impl_->nextCandidateTimer = std::make_unique<ZRUtils::ZRTimer>(500, [this] { TryOtherPinCodeImpl(); });
}

// Shutdown comes first, so that timers and workers are stopped before the objects they use go. The
// view outlives the session and the services.
AppController::~AppController()
{
    Shutdown();
    candidates_.clear();
    impl_->networkMonitor.reset();
    impl_->session.reset();
    impl_->socketBuilder.reset();
    impl_->pingController.reset();
    {
        std::lock_guard<std::mutex> lock(impl_->serviceLock);
        impl_->streamPlay.reset();
        impl_->reverseScreen.reset();
        impl_->reverseControl.reset();
        impl_->fileTransfer.reset();
        impl_->applicationWindow.reset();
    }
    // Cleared before the view is destroyed, so GetView returns null and not a half-destroyed
    // window.
    impl_->viewPointer = nullptr;
    impl_->view.reset();
    impl_->nextCandidateTimer.reset();
    impl_->reconnectTimer.reset();
    pinCodeController_.reset();
}

void AppController::Shutdown()
{
    // The exchange lets one caller through; the destructor's call does nothing after an explicit
    // Shutdown.
    if (shutDown_.exchange(true))
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
        // Waiting here could deadlock: a tick that has begun needs mainLock, which this thread
        // holds.
        impl_->reconnectTimer->StopWithoutWaiting();
        impl_->nextCandidateTimer->StopWithoutWaiting();
        if (impl_->networkMonitor)
            impl_->networkMonitor->StopWorking();
        if (impl_->socketBuilder)
            impl_->socketBuilder->StopWorking();
        if (impl_->session)
            impl_->session->StopWorking();
        impl_->pingController->StopWorking();
    }
    // Nothing is held now that a tick or a callback may wait for.
    impl_->reconnectTimer->Stop();
    impl_->nextCandidateTimer->Stop();
    // Past the limit the shutdown goes on and just logs, so a stuck thread delays the exit by 15 s
    // at most in this wait.
    if (!ZRUtils::DetachedThread::WaitForStoppedWorkers(kThreadsEndWait))
        ZRLOG(3, "AppController::Shutdown") << "threads still running at exit";
}

void AppController::Start()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    // Stays null until CreateView has returned, so calls to GetView during the construction find
    // no view.
    impl_->viewPointer = nullptr;
    impl_->view = CreateView();
    impl_->viewPointer = impl_->view.get();
    if (impl_->view) {
#ifdef ZR_HAVE_DPI_HELPER
        DPIHelper::ResizeWidgetByDPI(impl_->view.get());
#endif
        impl_->view->ShowMainWindow();
    } else {
        ZRLOG(3, "AppController::Start") << "no view to show";
    }
    impl_->networkMonitor->RegisterObserver(this);
    impl_->networkMonitor->Start();
    extendMode_ = ZRConfigSys::IsExtendScreen();
    pinCodeController_->SetNetworkMonitor(impl_->networkMonitor);
}

std::string AppController::GetClientVersion() { return ZRUtils::ApplicationUtils::GetAppVersion(); }

int AppController::GetClientSubType() { return 5; }

bool AppController::ShouldUseFullSession() { return true; }

// Needs no lock, but can be null before Start, when CreateView gave nothing, and during
// destruction; callers check it.
MainWindow* AppController::GetView() const { return impl_->viewPointer.load(); }

std::recursive_mutex& AppController::MainLock() const { return impl_->mainLock; }

// Returns a shared reference, so the caller's session stays alive even if a new link replaces it
// after the lock is released.
std::shared_ptr<ZRMediaPlaySession> AppController::GetSession() const
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    return impl_->session;
}

// The stopped session stays in impl_->session until OnBuildSocketSuccess replaces it or the
// controller is destroyed.
void AppController::StopWorkingSession()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    if (impl_->session && impl_->session->Working())
        impl_->session->StopWorking();
}

// Every link attempt passes through here. It ends a pending reconnect, replaces the socket builder
// and stops the old session, then notes the target and the kind of link for SocketBuilt to act on.
void AppController::StartLink(const std::string& address, uint16_t port, bool autoReconnect, bool fromDiscovery)
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    impl_->reconnectTimer->StopWithoutWaiting();

    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = inet_addr(address.c_str());

    auto builder = std::make_unique<SocketBuilder>();
    impl_->socketBuilder = std::move(builder);
    impl_->socketBuilder->SetPeerAddr(peer);
    impl_->socketBuilder->RegisterObserver(this);
    // A fast answer does no harm: SocketBuilt waits for mainLock and so finds the fields set
    // below.
    impl_->socketBuilder->Start();

    if (impl_->session)
        impl_->session->Stop();

    lastAddress_ = address;
    lastPort_ = port;
    // 2 marks an automatic reconnect, which may be repeated on failure; 0 is a link started by
    // hand, by search or for a candidate.
    linkMode_ = autoReconnect ? 2 : 0;
    fromDiscovery_ = fromDiscovery;
    // Candidates left over from an earlier code belong to another receiver.
    if (fromDiscovery)
        candidates_.clear();

    if (fromDiscovery)
        OrbiskReport::ConnectSearch();
    else
        OrbiskReport::ConnectInput(hexPinCode_);

    // ReconnectImpl reads this copy, while BreakReConnect and the overload below read lastAddress_
    // and lastPort_, so the two pairs must be set together.
    impl_->lastAddress = address;
    impl_->lastPort = port;
    ZRLOG(1, "AppController::StartLink") << "StartLink," << address << ":" << port;
}

// Links to the receiver behind a code. With autoReconnect the code is ignored and the last address
// is used again; otherwise the code may give several candidates, and the first is tried now.
void AppController::StartLink(const std::string& code, bool autoReconnect)
{
    ZRLOG(1, "AppController::StartLink") << (autoReconnect ? "Auto reconnect" : "Manually connect");
    if (autoReconnect) {
        std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
        StartLink(std::string(lastAddress_), static_cast<uint16_t>(lastPort_), true, false);
        return;
    }
    // A code of 9 characters sets the flag that ConnectInput reports; one of 8 clears it.
    hexPinCode_ = code.size() == 9;

    std::vector<PinCodeCandidate> found;
    // The lookup runs before mainLock is taken, so it does not hold up callbacks that need the
    // lock.
    if (pinCodeController_)
        found = pinCodeController_->GetPinCode(code);
    else
        ZRLOG(1, "AppController::StartLink") << "ZRPinCodeController failed.";

    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    // The candidate being tried stays at the front of the list until SocketBuilt removes it.
    candidates_ = found;
    if (candidates_.empty()) {
        ZRLOG(1, "AppController::StartLink") << "parse pincode failed.";
        // With nothing to try, a placeholder target with port 0 still takes the usual path: when
        // it fails, SocketBuilt finds linkMode_ 0 and no candidates and shows the link error.
        StartLink(std::string("1.0.0.0"), 0, false, false);
        return;
    }
    const PinCodeCandidate first = candidates_.front();
    ZRLOG(1, "AppController::StartLink") << "parse pincode sucess.type:" << (first.type ? 1 : 0)
                                         << ",ip:" << first.ip << ",port:" << first.port;
    StartLink(zr::os::Ipv4Text(first.ip), static_cast<uint16_t>(first.port), false, false);
    // Set after StartLink but still under mainLock, so the link request sent on success carries
    // this code.
    impl_->pinText = code;
}

// Holds until the next code given to StartLink, which sets the flag anew from the code's length.
void AppController::SetHexPincode(bool hex) { hexPinCode_ = hex; }

void AppController::SetLinkOption(bool option) { linkOption_ = option; }

// The identity depends on the session's protocol: version 13 gives the UUID, version 12 or no
// session gives the IP.
std::string AppController::GetDeviceId()
{
    std::shared_ptr<ZRMediaPlaySession> session = GetSession();
    if (session && session->GetProtocolVersion() >= 13)
        return ZRConfigSys::UUID();
    return ZRConfigSys::IP();
}

bool AppController::IsSessionAlive()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    return impl_->session && impl_->session->IsAlive();
}

bool AppController::IsBuildingSocket()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    return impl_->socketBuilder && impl_->socketBuilder->IsAlive();
}

bool AppController::IsHandShaking()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    return impl_->session && impl_->session->IsHandShaking();
}

void AppController::PingReceiver(const std::string& address) { impl_->pingController->Ping(address); }

void AppController::ResetDecodeRetries() { impl_->decodeRetries = 0; }

// Takes the builder's answer on the builder's thread. With candidates A and B, a failure of A
// removes it and starts the timer for B; if B fails too, the list is empty and the error page
// appears. If A succeeds, B is discarded.
void AppController::SocketBuilt(bool built, int& socket, sockaddr peer)
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    if (!impl_->socketBuilder || !impl_->socketBuilder->IsOwnThread()) {
        // A builder replaced by a newer link answered after all.
        ZRLOG(1, "AppController::SocketBuilt") << "answer of a replaced socket builder dropped";
        return;
    }
    if (!impl_->socketBuilder->Working()) {
        // The link was cancelled while this answer waited for the lock.
        ZRLOG(1, "AppController::SocketBuilt") << "answer of a stopped socket builder dropped";
        return;
    }
    ZRLOG(1, "AppController::SocketBuilt") << "Socket built " << (built ? "success" : "failed");
    // Marks the builder as finished, so another answer from it would be dropped by the check
    // above.
    impl_->socketBuilder->StopWorking();

    // Without a candidate, as after a search or on a reconnect, the flag stays true.
    bool flag = true;
    if (!candidates_.empty()) {
        if (built)
            impl_->pingController->Ping(zr::os::Ipv4Text(candidates_.front().ip));
        flag = candidates_.front().type;
        // Removed on success and on failure alike, so the front is now the next one to try.
        candidates_.erase(candidates_.begin());
    }

    if (built) {
        // The code's receiver is found; later candidates are not its.
        candidates_.clear();
        ZRLOG(1, "AppController::SocketBuilt") << "On build socket success ";
        OnBuildSocketSuccess(socket, peer, flag);
        if (fromDiscovery_)
            OrbiskReport::ConnectSearchIsSuccess(true);
        else
            OrbiskReport::ConnectInputIsSuccess(true);
        return;
    }

    if (fromDiscovery_)
        OrbiskReport::ConnectSearchIsSuccess(false);
    else
        OrbiskReport::ConnectInputIsSuccess(false);
    // Both must hold: a link started by hand is not repeated even when automatic reconnecting is
    // on.
    if (linkMode_ == 2 && IsAutoReconnect()) {
        ZRLOG(1, "AppController::SocketBuilt") << "On build socket failed ";
        Reconnect();
        return;
    }
    // TryOtherPinCode returns at once on an empty list, so either the error page is shown or
    // another candidate is tried, not both.
    if (candidates_.empty())
        OnBuildSocketFailed();
    TryOtherPinCode();
}

// Turns the connected socket into the current session: the old session is stopped, the new one
// gets its services and link request, and then it starts.
void AppController::OnBuildSocketSuccess(int& socket, sockaddr peer, bool flag)
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    if (impl_->socketBuilder)
        ZRConfigSys::SetIp(impl_->socketBuilder->IP());

    if (impl_->session) {
        // Moving empties impl_->session first, so anything on this thread that asks for the
        // session during the stop gets null and not the dying one.
        std::shared_ptr<ZRMediaPlaySession> previous = std::move(impl_->session);
        previous->StopWorking();
        previous->Stop();
    }
    if (MainWindow* view = GetView())
        emit view->resetRatio();

    impl_->session = std::make_shared<ZRMediaPlaySession>(socket, peer, this, ShouldUseFullSession());
    if (MainWindow* view = GetView())
        view->RegisterSessionService(std::shared_ptr<ISessionChannel>(impl_->session));
    // Services are registered before Start, so they are in place when the session begins to work.
    impl_->session->RegisterAllService();

    // 2 is a link from search, 1 an automatic reconnect, 0 an entered code. A receiver found by
    // search is linked with 2 and linkOption_; when it is reconnected later, fromDiscovery_ is
    // false, so it gets 1 and the flag from SocketBuilt.
    linkType_ = fromDiscovery_ ? 2 : (linkMode_ == 2 ? 1 : 0);
    if (fromDiscovery_)
        flag = linkOption_;

    impl_->session->SetLinkFlag(flag);
    impl_->session->SendLinkRequest(impl_->pinText, GetClientType(), GetClientVersion(), ZRConfigSys::UUID(),
                                    GetClientSubType(), linkType_);
    impl_->session->Start();
    ZRLOG(1, "AppController::OnBuildSocketSuccess") << "Generete device uuid: " << ZRConfigSys::UUID();
}

void AppController::OnBuildSocketFailed()
{
    ZRLOG(1, "AppController::OnBuildSocketFailed") << "On build socket failed ";
    ChangeViewLinkError();
}

// Leaves the next attempt to the timer. SocketBuilt calls this on the builder's own thread, and
// StartLink would replace that builder while its callback is still running.
void AppController::TryOtherPinCode()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    if (candidates_.empty())
        return;
    impl_->reconnectTimer->StopWithoutWaiting();
    impl_->nextCandidateTimer->Start();
    ZRLOG(1, "AppController::TryOtherPinCode") << "try another pincode Start";
}

void AppController::TryOtherPinCodeImpl()
{
    // Makes the timer fire once per failed candidate; the next failure starts it again.
    impl_->nextCandidateTimer->Stop();
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    // Checked again because StopSession may have cleared the list since the timer was started. The
    // candidate is not removed here, as SocketBuilt does that.
    if (!candidates_.empty()) {
        const PinCodeCandidate next = candidates_.front();
        StartLink(zr::os::Ipv4Text(next.ip), static_cast<uint16_t>(next.port), false, false);
    }
    ZRLOG(1, "AppController::TryOtherPinCodeImpl") << "try another pincode";
}

// Schedules an attempt and shows the waiting page. The tick runs ReconnectImpl, and a failed
// attempt comes back here through SocketBuilt.
void AppController::Reconnect()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    ZRLOG(1, "AppController::Reconnect") << "Start reconnect";
    impl_->reconnectTimer->Start();
    ChangeViewRequestingPushStream(true);
}

void AppController::ReconnectImpl()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    ZRLOG(1, "AppController::ReconnectImpl") << "Auto to reconnect";
    // StartLink stops the timer, so one tick makes one attempt. Passing true keeps linkMode_ at 2,
    // which lets a failure schedule the next.
    StartLink(std::string(impl_->lastAddress), impl_->lastPort, true, false);
}

// Ends the link for good, with its retries and candidates. The stream is stopped first, while the
// session is still there to inform the peer, and before mainLock is taken.
void AppController::StopSession()
{
    ZRLOG(1, "AppController::StopSession") << "Stop session";
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService())
        stream->StopPushingAndInform();

    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    StopReverseScreen();
    ReverseScreenRespStop();
    if (impl_->socketBuilder)
        impl_->socketBuilder->StopWorking();
    StopWorkingSession();
    // With the mode back at 0, a later failure cannot start another reconnect.
    linkMode_ = 0;
    impl_->reconnectTimer->StopWithoutWaiting();
    // A stop ends the code's candidates: none is tried after it.
    impl_->nextCandidateTimer->StopWithoutWaiting();
    candidates_.clear();
}

// Stops the session but, unlike StopSession, leaves the link mode, the timers and the candidates
// alone, so a reconnect stays possible.
void AppController::ReleaseSession()
{
    ZRLOG(1, "AppController::ReleaseSession") << "Release session";
    StopWorkingSession();
}

void AppController::ReleaseStreamPlayService()
{
    std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
    if (std::shared_ptr<StreamPlayService> stream = impl_->GetStreamPlayService()) {
        stream->StopPushingAndInform();
        // Taken after mainLock, an order to keep. The local reference outlives this lock, so if it
        // is the last one the service is destroyed with serviceLock free.
        std::lock_guard<std::mutex> services(impl_->serviceLock);
        impl_->streamPlay.reset();
    }
    if (MainWindow* view = GetView())
        emit view->setWindowState(2, false);
}

// Tells whether the last receiver can be reached again, by opening a TCP connection to it and
// closing it at once. Receivers with one of the listed versions get false without a probe. It can
// block for about 6 s.
bool AppController::BreakReConnect()
{
    ZRLOG(1, "AppController::BreakReConnect") << "Break ReConnect";
    static const char* const kOldReceivers[] = {"1.0.6", "1.0.7", "1.0.8", "2.0.0", "2.0.1", "2.0.2",
                                                "2.1.0", "2.1.5", "2.2.0", "2.2.1", "2.3.0", "2.4.0"};
    std::string version;
    {
        std::lock_guard<std::mutex> lock(storedLock_);
        version = serviceVersion_;
    }
    for (const char* old : kOldReceivers) {
        if (version.find(old) != std::string::npos)
            return false;
    }
    std::string address;
    uint16_t port = 0;
    {
        // Copied under the lock; the probe itself must not hold it for 6 s.
        std::lock_guard<std::recursive_mutex> lock(impl_->mainLock);
        address = lastAddress_;
        port = static_cast<uint16_t>(lastPort_);
    }

    std::printf("This is a Client side application!\n");
    std::printf("WSAStartup called successful!\n");
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        std::printf("socket() called failed!, error code is %d\n", errno);
        return false;
    }
    std::printf("socket() called successful!\n");
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = inet_addr(address.c_str());
    // The socket is non-blocking, so EINPROGRESS is the normal answer and the poll below sets the
    // time limit.
    if (connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS) {
        ZRLOG(1, "AppController::BreakReConnect") << "connect failed, errno " << errno;
        close(fd);
        return false;
    }
    pollfd writable{fd, POLLOUT, 0};
    int ready;
    do {
        ready = poll(&writable, 1, 6000);
    } while (ready < 0 && errno == EINTR);
    // 0 means that the time ran out, a negative value that poll itself failed.
    if (ready <= 0) {
        std::printf("select timeout\n");
        close(fd);
        return false;
    }
    // A refused connect also reads as writable.
    int soError = 0;
    socklen_t length = sizeof soError;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length) != 0)
        soError = errno;
    // The connection was just a probe; a real link is made by StartLink with a socket of its own.
    close(fd);
    if (soError != 0) {
        ZRLOG(1, "AppController::BreakReConnect") << "connect failed, error " << soError;
        return false;
    }
    ZRLOG(1, "AppController::BreakReConnect") << "Break ReConnect Success";
    return true;
}

void AppController::ChangeViewLinkError()
{
    ZRLOG(1, "AppController::ChangeViewLinkError") << "Show error page";
    MainWindow* view = GetView();
    if (!view)
        return;
    // Picks the page by the network card's DHCP setting: the plain link error when it is enabled,
    // the DHCP error when it is not.
    if (view->IsNecardDhcpEnabled())
        emit view->changeViewLinkError();
    else
        emit view->changeViewLinkDHCPError();
}

void AppController::ChangeViewLinkReachConnectionLimitError()
{
    ZRLOG(1, "AppController::ChangeViewLinkReachConnectionLimitError") << "Show reach connection limit error page";
    if (MainWindow* view = GetView())
        emit view->changeViewLinkLimitExceed();
}

void AppController::ChangeViewLinkSuccess()
{
    ZRLOG(1, "AppController::ChangeViewLinkSuccess") << "Show link success page";
    // Emitted and not called directly, as the callers may be on worker threads; Qt's default
    // connection queues a signal for a receiver that lives in another thread.
    if (MainWindow* view = GetView())
        emit view->changeViewLinkSuccess();
}

void AppController::ChangeViewNotSupport5G()
{
    if (MainWindow* view = GetView())
        emit view->changeViewNotSupport5G();
}

// The argument goes on to the view unchanged; Reconnect passes true.
void AppController::ChangeViewRequestingPushStream(bool reconnect)
{
    ZRLOG(1, "AppController::ChangeViewRequestingPushStream") << "Show requesting push stream page";
    if (MainWindow* view = GetView())
        emit view->changeViewRequestingPushStream(reconnect);
}

void AppController::ChangeViewSessionClosed()
{
    ZRLOG(1, "AppController::ChangeViewSessionClosed") << "Show session closed page";
    if (MainWindow* view = GetView())
        emit view->changeViewSessionClosed();
}
