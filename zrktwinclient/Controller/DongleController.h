#pragma once

#include "platform/ZRTools/INetworkMonitor.h"
#include "zrktwinclient/Controller/AppController.h"
#include "zrktwinclient/Controller/NetInfo.h"

#include <cstdint>
#include <functional>
#include <memory>

class NetworkMonitor;

namespace ZRUtils {
class ZRTimer;
}

// The controller of dongle mode: the receiver's Wi-Fi network and address
// are known in advance, the PC joins that network, and the dongle's
// button links and casts (a press takes the screen, a long press starts
// the stream). A socket that fails soon after a build is rebuilt every
// 500 ms; one that fails later rejoins the Wi-Fi, at most twice before
// the first socket success. Pulling the dongle out ends the program.
//
// Threads: the GUI thread (construction, Start, CreateView, destruction),
// the status timer's, the Wi-Fi join's (OnConnectWlan), the dongle
// monitor's (attach and button callbacks), the socket builder's and the
// rebuild workers', the session's and the network monitor's. Lock order:
// the base's main lock, then the state lock, then the Wi-Fi lock; the
// state lock is never held across a call into the base.
class DongleController : public AppController {
public:
    DongleController();
    explicit DongleController(const NetInfo& info);
    ~DongleController() override;

    void Start() override;

    int GetClientType() override;
    std::string GetClientVersion() override;
    int GetClientSubType() override;
    void OnBuildSocketFailed() override;
    void OnBuildSocketSuccess(int& socket, sockaddr peer, bool flag) override;
    bool IsAutoReconnect() override;
    bool ShouldUseFullSession() override;
    std::unique_ptr<MainWindow> CreateView() override;

    void SessionSocketError() override;
    void SessionRequestTimeout(int code) override;
    void SessionLinkResponse(bool linked, bool limitReached, int failReason, int maxWindows, int master,
                             const std::string& receiverName, const std::string& serviceVersion,
                             const std::string& receiverId, const std::string& flavor) override;
    void SetMasterMode(int mode) override;
    void SetNewestNetInfo(INetworkMonitor::NetInfoPack& info) override;

    // The status timer's tick: once the dongle reported itself attached,
    // the timer stops and the Wi-Fi is joined.
    void CheckDongleStatus();

    // Milliseconds of a steady clock.
    using Clock = std::function<int64_t()>;

protected:
    // With another network monitor and clock (tests).
    DongleController(const NetInfo& info, std::shared_ptr<NetworkMonitor> networkMonitor, Clock clock);

    // Whether the wireless hardware can use 5 GHz; true when unknown.
    virtual bool IsSupport5G();

private:
    class Impl;
    friend class Impl;

    std::unique_ptr<Impl> impl_;
    std::unique_ptr<ZRUtils::ZRTimer> statusTimer_;
    std::mutex statusTimerLock_;
    int lastMasterMode_ = -1;
    bool modeChanged_ = false;
    INetworkMonitor::NetInfoPack lastNetInfo_;
};
