/*
 * Joins the receiver's Wi-Fi, links to it when the dongle's button is pressed, and recovers when a
 * step fails. Start joins at once or waits for the dongle to report itself attached. A completed
 * join marks the Wi-Fi valid, a press then builds the socket, and the link response carries out
 * what the press asked for. Impl holds the join, button and retry state that these callbacks share
 * under its locks, while the controller overrides decide between rebuilding, rejoining and showing
 * an error. Destruction stops the callback sources before Impl is released, because their
 * callbacks hold raw pointers.
 */
#include "zrktwinclient/Controller/DongleController.h"

#include "platform/Airjoin/Airjoin.h"
#include "platform/Formkit/DongleMutex.h"
#include "platform/ZRTools/NetworkMonitor.h"
#include "platform/ZRTools/NetworkUtils.h"
#include "platform/ZRUtils/DetachedThread.h"
#include "platform/ZRUtils/WideText.h"
#include "platform/ZRUtils/ZRAudioDevUtils.h"
#include "platform/ZRUtils/ZRTimer.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/Controller/WirelessBandSupport.h"
#include "zrktwinclient/dongle/Dongle.h"
#include "zrktwinclient/windows/DongleClient.h"
#include "zrktwinclient/windows/LanguageManager.h"
#include "zrktwinclient/windows/MainWindow.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Measured from the last BuildSocket, with the limit included: a failure 15000 ms after it still
// leads to a rebuild, one at 15001 ms to a Wi-Fi rejoin.
constexpr int64_t kRebuildWindowMs = 15000;
constexpr auto kRebuildPause = std::chrono::milliseconds(500);
constexpr int kStatusTimerMs = 500;
constexpr int kJoinTimeoutSeconds = 20;
constexpr int kWifiRetries = 2;
constexpr auto kSessionEndWait = std::chrono::milliseconds(2000);
constexpr auto kSessionEndPoll = std::chrono::milliseconds(500);
constexpr char kVirtualAudioHardwareId[] = "root\\qnvad";

// A steady clock does not jump when the system time is changed, so differences between two
// readings stay meaningful.
int64_t SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::shared_ptr<NetworkMonitor> DefaultNetworkMonitor() { return std::make_shared<NetworkMonitor>(-1, 1, 0); }

// The socket rebuilds after a quick failure: each waits 500 ms (cut short
// by a stop), then links again. The controller's destructor stops them
// and waits for them before its parts go.
class SocketRebuilds : public ZRUtils::DetachedThread {
public:
    SocketRebuilds() { BeginWorking(); }
    ~SocketRebuilds() override { StopWorking(); }

    bool Start() override { return Working(); }

    void Schedule(std::function<void()> rebuild)
    {
        // The worker captures the flag and the wake object by shared ownership instead of through
        // this, so both outlive the wait whatever happens to the scheduler object.
        std::shared_ptr<std::atomic<bool>> working = WorkingFlag();
        std::shared_ptr<Wake> wake = wake_;
        Launch([working, wake, rebuild = std::move(rebuild)] {
            {
                std::unique_lock<std::mutex> lock(wake->mutex);
                wake->signal.wait_for(lock, kRebuildPause, [&] { return !working->load(); });
            }
            // The wait ends on a timeout as well as on a stop, so the flag is read again and a
            // stopped worker does not link.
            if (working->load())
                rebuild();
        });
    }

protected:
    void OnStopWorking() override
    {
        // Taking the mutex first keeps the notification from falling between a worker's test of
        // the flag and its sleep, where it would be lost and the full pause would run.
        std::lock_guard<std::mutex> lock(wake_->mutex);
        wake_->signal.notify_all();
    }

private:
    struct Wake {
        std::mutex mutex;
        std::condition_variable signal;
    };
    std::shared_ptr<Wake> wake_ = std::make_shared<Wake>();
};

}  // namespace

class DongleController::Impl {
public:
    Impl(DongleController* owner, const NetInfo& info, Clock clock)
        : owner(owner), netInfo(info), clock(std::move(clock)), instanceLock(std::make_unique<DongleMutex>())
    {
    }

    ~Impl()
    {
        // Destroyed outside the Wi-Fi lock: a completion still running
        // takes it, and the destructor waits for that completion.
        std::unique_ptr<Airjoin> last;
        std::vector<std::unique_ptr<Airjoin>> older;
        {
            std::lock_guard<std::mutex> guard(wifiLock);
            last = std::move(connector);
            older = std::move(retired);
        }
        last.reset();
        older.clear();
    }

    void InitDongle()
    {
        // The callbacks hold a raw this, so the controller's destructor releases the dongle before
        // it destroys Impl. They are set before monitoring starts so that the first event finds
        // them in place.
        Dongle* dongle = Dongle::GetInstance();
        dongle->SetAttachCallback([this](int value) { OnDongleConnected(value); });
        dongle->SetButtonCallback([this](int kind) { OnDonglePressed(kind); });
        dongle->StartMonitor();
    }

    bool SettingsComplete() const
    {
        // Password and band are not required; an empty one does not stop Start from joining.
        return !netInfo.ip.empty() && !netInfo.ssid.empty() && !netInfo.version.empty() && netInfo.port != 0;
    }

    void ConnectWlan()
    {
        {
            // Set before the join begins, so SetNewestNetInfo ignores the network changes that the
            // join itself causes. The state lock is released before the Wi-Fi lock is taken.
            std::lock_guard<std::recursive_mutex> guard(stateLock);
            joining = true;
        }
        std::lock_guard<std::mutex> guard(wifiLock);
        // The previous join's completion may be running and waiting for a
        // lock this thread holds: it is kept until the end, not destroyed
        // here.
        if (connector)
            retired.push_back(std::move(connector));
        connector = std::make_unique<Airjoin>(netInfo.ssid, netInfo.password, [this](bool ok) { OnConnectWlan(ok); });
        connector->SetConnectionMode(ConnectionModeManual);
        connector->AsynConnectWlan(kJoinTimeoutSeconds);
    }

    void DisconnectWlan()
    {
        std::lock_guard<std::mutex> guard(wifiLock);
        if (connector)
            connector->DisConnectWlan();
    }

    void OnConnectWlan(bool ok)
    {
        if (!ok) {
            {
                std::lock_guard<std::recursive_mutex> guard(stateLock);
                // With no rejoins left, a later socket failure outside the rebuild window goes
                // straight to an error view.
                wifiRetriesLeft = 0;
                joining = false;
            }
            if (netInfo.band == "5g" && !owner->IsSupport5G()) {
                ZRLOG(1, "DongleController::Impl::OnConnectWlan") << "Not support 5G wireless network.";
                owner->ChangeViewNotSupport5G();
            } else {
                owner->ChangeViewLinkError();
            }
            return;
        }
        ZRLOG(1, "DongleController::Impl::OnConnectWlan") << "Connect wlan successfully.";
        {
            std::lock_guard<std::mutex> guard(wifiLock);
            if (connector) {
                connector->SetBackgroundScan(false);
                connector->SetMediaStreamingMode(true);
            }
        }
        {
            std::lock_guard<std::recursive_mutex> guard(stateLock);
            if (wifiValid)
                return;
            wifiValid = true;
            joining = false;
        }
        // On the first join no press has been accepted yet, so the socket waits for the button.
        // After a rejoin the earlier press is still recorded, and linking resumes without a new
        // one.
        if (pressAction != 0)
            BuildSocket();
    }

    void OnDongleConnected(int value)
    {
        if (value == 1) {
            ZRLOG(1, "DongleController::Impl::OnDongleConnected") << "Dongle connected";
            dongleConnected = true;
            return;
        }
        ZRLOG(1, "DongleController::Impl::OnDongleConnected") << "Exit application";
        // From the monitor thread: the quit goes through the GUI thread's
        // event loop.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    }

    void OnDonglePressed(int kind)
    {
        // Kind 0 is the short press and 2 the long one; other kinds are ignored.
        if (kind != 0 && kind != 2)
            return;
        bool valid = false;
        {
            std::lock_guard<std::recursive_mutex> guard(stateLock);
            valid = wifiValid;
        }
        if (!valid) {
            ZRLOG(1, "DongleController::Impl::OnDonglePressed") << "Can't start stream because of invalid wlan";
            return;
        }
        // A press during a build or handshake is dropped, so impatient presses do not start a
        // second link.
        if (owner->IsBuildingSocket() || owner->IsHandShaking()) {
            ZRLOG(1, "DongleController::Impl::OnDonglePressed") << "It is requesting start stream";
            return;
        }
        owner->ResetDecodeRetries();
        if (owner->LinkMode() != 0) {
            ZRLOG(1, "DongleController::Impl::OnDonglePressed") << "It is reconnecting";
            return;
        }
        if (!owner->IsSessionAlive()) {
            ZRLOG(1, "DongleController::Impl::OnDonglePressed") << "Dongle press";
            // There is no session to act on yet, so the press is remembered as 1 (occupy) or 2
            // (start), and SessionLinkResponse performs it once the link is accepted.
            pressAction = kind == 0 ? 1 : 2;
            BuildSocket();
            return;
        }
        if (kind == 0) {
            ZRLOG(1, "DongleController::Impl::OnDonglePressed") << "Dongle press";
            owner->ToggleOccupyStream();
        } else {
            ZRLOG(1, "DongleController::Impl::OnDonglePressed") << "Dongle long press";
            owner->ToggleStartStream();
        }
    }

    void BuildSocket()
    {
        ZRLOG(1, "DongleController::Impl::BuildSocket") << "Build socket";
        {
            std::lock_guard<std::recursive_mutex> guard(stateLock);
            // Only this method stamps the time. Scheduled rebuilds call StartLink directly, so
            // repeated failures do not extend the window: with a build at 0, failures at 4000 and
            // 9000 are rebuilt, and one at 16000 rejoins the Wi-Fi.
            lastBuildTime = clock();
        }
        owner->StartLink(netInfo.ip, static_cast<uint16_t>(netInfo.port), false, false);
    }

    // A socket failure long after the build: the Wi-Fi is joined again
    // while rejoins are left. False when none is left.
    bool RetryWlan()
    {
        {
            std::lock_guard<std::recursive_mutex> guard(stateLock);
            // Starting from 2, the counter goes to 1 and then 0, which allows two rejoins; the
            // third call reaches -1 and returns false.
            if (--wifiRetriesLeft < 0)
                return false;
            // OnConnectWlan returns early while the Wi-Fi counts as valid, so without this reset
            // the completed rejoin would not build a socket.
            wifiValid = false;
            joining = true;
        }
        DisconnectWlan();
        ConnectWlan();
        return true;
    }

    DongleController* owner;
    NetInfo netInfo;
    Clock clock;
    std::mutex wifiLock;
    std::unique_ptr<Airjoin> connector;
    std::vector<std::unique_ptr<Airjoin>> retired;
    std::recursive_mutex stateLock;
    // Empty until the first BuildSocket; OnBuildSocketFailed treats that like a recent build.
    std::optional<int64_t> lastBuildTime;
    bool wifiValid = false;
    bool joining = false;
    std::atomic<bool> dongleConnected{false};
    int wifiRetriesLeft = kWifiRetries;
    // 0 for no press yet, 1 for occupy, 2 for start. Atomic because the dongle monitor writes it
    // while join and session threads read it.
    std::atomic<int> pressAction{0};
    std::unique_ptr<DongleMutex> instanceLock;
    DongleClient* view = nullptr;
    SocketRebuilds rebuilds;
};

// The settings are empty here, so Start shows the link error and does not join.
DongleController::DongleController() : impl_(std::make_unique<Impl>(this, NetInfo(), SteadyMs))
{
    impl_->InitDongle();
}

DongleController::DongleController(const NetInfo& info) : DongleController(info, DefaultNetworkMonitor(), SteadyMs) {}

DongleController::DongleController(const NetInfo& info, std::shared_ptr<NetworkMonitor> networkMonitor, Clock clock)
    : AppController(std::move(networkMonitor)), impl_(std::make_unique<Impl>(this, info, std::move(clock)))
{
    std::string virtualDevice;
    ZRAudioDevUtils::GetDeviceIDWithHardwareID(kVirtualAudioHardwareId, virtualDevice);
    ZRAudioDevUtils::RestoreDefaultAudioDevice(virtualDevice);
    impl_->InitDongle();
    LanguageManager::GetInstance()->UseSystemLanguage();
    // The password is left out of this log line and should stay out when fields are added.
    ZRLOG(1, "DongleController::DongleController")
        << "ssid: " << ZRUtils::WideToUtf8(info.ssid) << " ip: " << info.ip << " port: " << info.port
        << " band: " << info.band << " version: " << ZRUtils::WideToUtf8(info.version);
}

DongleController::~DongleController()
{
    StopSession();
    // Gives the session about two seconds to end, looked at every 500 ms, and then goes on even if
    // it is still alive.
    const auto start = std::chrono::steady_clock::now();
    while (IsSessionAlive() && std::chrono::steady_clock::now() - start < kSessionEndWait)
        std::this_thread::sleep_for(kSessionEndPoll);
    ZRLOG(1, "DongleController::Impl::ReleaseDongleSDK") << "Release dongle sdk";
    Dongle::Release();
    impl_->DisconnectWlan();
    {
        std::lock_guard<std::mutex> guard(statusTimerLock_);
        if (statusTimer_)
            statusTimer_->Stop();
    }
    // Pending rebuilds use impl_ and call StartLink, so they have to end before the base shuts
    // down and impl_ is released.
    impl_->rebuilds.StopWorking();
    // The base's threads call this controller's overrides: they end
    // before its parts go.
    Shutdown();
    statusTimer_.reset();
    impl_.reset();
}

void DongleController::Start()
{
    AppController::Start();
    if (!impl_->SettingsComplete()) {
        ChangeViewLinkError();
        return;
    }
    // Settings that came from the dongle, or a dongle already reported attached, allow the join at
    // once. Otherwise the timer looks every 500 ms.
    if (!impl_->netInfo.fromDongle && !impl_->dongleConnected) {
        {
            std::lock_guard<std::mutex> guard(statusTimerLock_);
            if (statusTimer_)
                statusTimer_->Stop();
            statusTimer_ = std::make_unique<ZRUtils::ZRTimer>(kStatusTimerMs, [this] { CheckDongleStatus(); });
            statusTimer_->Start();
        }
        ZRLOG(1, "DongleController::Start") << "Start check dongle status timer";
    } else {
        impl_->ConnectWlan();
        ZRLOG(1, "DongleController::Start") << "Start connect wlan: " << (impl_->netInfo.fromDongle ? 1 : 0) << ", "
                                            << (impl_->dongleConnected ? 1 : 0);
    }
    PingReceiver(impl_->netInfo.ip);
}

void DongleController::CheckDongleStatus()
{
    if (!impl_->dongleConnected)
        return;
    {
        std::lock_guard<std::mutex> guard(statusTimerLock_);
        if (statusTimer_)
            statusTimer_->StopWithoutWaiting();
    }
    impl_->ConnectWlan();
}

int DongleController::GetClientType() { return 5; }

std::string DongleController::GetClientVersion() { return ZRUtils::WideToUtf8(impl_->netInfo.version); }

int DongleController::GetClientSubType() { return 15; }

void DongleController::OnBuildSocketFailed()
{
    std::optional<int64_t> built;
    {
        std::lock_guard<std::recursive_mutex> guard(impl_->stateLock);
        built = impl_->lastBuildTime;
    }
    if (!built || impl_->clock() - *built <= kRebuildWindowMs) {
        // Soon after the build: the receiver may still be starting its
        // service; linked again after a pause.
        impl_->rebuilds.Schedule([this] {
            StartLink(impl_->netInfo.ip, static_cast<uint16_t>(impl_->netInfo.port), false, false);
        });
        return;
    }
    if (impl_->RetryWlan())
        return;
    // With the rejoins used up, manually addressed wireless adapters are a likely cause, so the
    // user gets the DHCP message instead of the general link error.
    if (NetworkUtils::GetAllWirelessAdaptersDHCPState() == NetworkUtils::kAllWirelessManual) {
        if (MainWindow* view = GetView())
            emit view->changeViewLinkDHCPError();
        return;
    }
    ChangeViewLinkError();
}

void DongleController::OnBuildSocketSuccess(int& socket, sockaddr peer, bool flag)
{
    {
        std::lock_guard<std::recursive_mutex> guard(impl_->stateLock);
        // One working socket uses up the rejoins: a later failure outside the window makes
        // RetryWlan return false at once.
        impl_->wifiRetriesLeft = 0;
    }
    AppController::OnBuildSocketSuccess(socket, peer, flag);
}

bool DongleController::IsAutoReconnect()
{
    std::lock_guard<std::recursive_mutex> guard(impl_->stateLock);
    // Reconnecting makes sense only on the receiver's network, so this follows wifiValid and can
    // change from one call to the next.
    return impl_->wifiValid;
}

bool DongleController::ShouldUseFullSession() { return false; }

std::unique_ptr<MainWindow> DongleController::CreateView()
{
    auto view = std::make_unique<DongleClient>(this, nullptr);
    // A non-owning pointer; the caller owns the view.
    impl_->view = view.get();
    return view;
}

bool DongleController::IsSupport5G()
{
    const std::optional<bool> supported = Query5GHzSupport();
    if (!supported) {
        ZRLOG(2, "IsSupport5G") << "Get Wlan Info failed";
        // Unknown counts as supported, so a failed query leads to the general link error and not
        // to a claim that the hardware lacks 5 GHz.
        return true;
    }
    ZRLOG(1, "IsSupport5G") << (*supported ? "Support 5G wireless network" : "Not support 5G wireless network");
    return *supported;
}

void DongleController::SessionSocketError()
{
    ZRLOG(1, "DongleController::SessionSocketError") << "Socket closed";
    if (!IsAutoReconnect()) {
        StopSession();
        ChangeViewLinkError();
        return;
    }
    ReleaseSession();
    ReleaseStreamPlayService();
    Reconnect();
}

void DongleController::SessionRequestTimeout(int code)
{
    if (!IsAutoReconnect()) {
        StopSession();
        ChangeViewLinkError();
        return;
    }
    AppController::SessionRequestTimeout(code);
}

void DongleController::SessionLinkResponse(bool linked, bool limitReached, int failReason, int maxWindows,
                                           int master, const std::string& receiverName,
                                           const std::string& serviceVersion, const std::string& receiverId,
                                           const std::string& flavor)
{
    // Read before the base handles the response, so that the choices below rest on the mode in
    // which this link was made.
    const int linkMode = LinkMode();
    AppController::SessionLinkResponse(linked, limitReached, failReason, maxWindows, master, receiverName,
                                       serviceVersion, receiverId, flavor);
    if (!linked)
        return;
    bool modeChanged = false;
    {
        std::lock_guard<std::recursive_mutex> guard(impl_->stateLock);
        // lastMasterMode_ starts at -1, so a first response with mode 0 counts as a change. That
        // matters only in link mode 2, where a changed mode shows the linked view and leaves the
        // stream stopped.
        modeChanged_ = master != lastMasterMode_;
        lastMasterMode_ = master;
        modeChanged = modeChanged_;
    }
    if (linkMode == 2 && modeChanged) {
        ZRLOG(1, "DongleController::SessionLinkResponse") << "Mode changed, don't start stream.";
        ChangeViewLinkSuccess();
        return;
    }
    ChangeViewRequestingPushStream(linkMode == 2);
    // Link mode 2 resumes with a plain start even if the original press asked to occupy.
    if (linkMode == 2 || impl_->pressAction == 2) {
        ZRLOG(1, "DongleController::SessionLinkResponse") << "Start stream";
        ToggleStartStream();
    } else if (impl_->pressAction == 1) {
        ZRLOG(1, "DongleController::SessionLinkResponse") << "Occupy stream";
        ToggleOccupyStream();
    }
}

// Has no effect here; lastMasterMode_ is taken from the link response.
void DongleController::SetMasterMode(int) {}

void DongleController::SetNewestNetInfo(INetworkMonitor::NetInfoPack& info)
{
    {
        std::lock_guard<std::recursive_mutex> guard(impl_->stateLock);
        // Returns before the report is stored, so the same network reported again after the join
        // still counts as new.
        if (impl_->joining)
            return;
        // Without this check, a repeated report of an unchanged network would stop a running
        // session.
        if (info.name == lastNetInfo_.name && info.type == lastNetInfo_.type)
            return;
        lastNetInfo_ = info;
    }
    if (info.type == INetworkMonitor::NET_WIRELESS)
        ZRLOG(1, "DongleController::SetNewestNetInfo") << "Current wlan is " << info.name;
    else
        ZRLOG(1, "DongleController::SetNewestNetInfo") << "No connected wlan";
    // A changed network ends the session even when the new one is the receiver's, since the old
    // socket belonged to the previous connection.
    StopSession();
    // The network name and the settings' name are both UTF-8 bytes.
    const bool onReceiverNetwork =
        info.type == INetworkMonitor::NET_WIRELESS && info.name == ZRUtils::WideToUtf8(impl_->netInfo.ssid);
    if (onReceiverNetwork)
        ChangeViewLinkSuccess();
    else
        ChangeViewLinkError();
    std::lock_guard<std::recursive_mutex> guard(impl_->stateLock);
    impl_->wifiValid = onReceiverNetwork;
}
