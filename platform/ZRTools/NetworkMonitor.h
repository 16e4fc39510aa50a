#pragma once

#include "platform/ZRTools/INetworkMonitor.h"
#include "platform/ZRTools/NetworkInterfaceSource.h"
#include "platform/ZRUtils/DetachedThread.h"

#include <chrono>
#include <memory>
#include <vector>

// Watches the machine's networks on a thread of its own and reports the
// chosen one to its observer whenever it changes (and once at the start).
// The chosen network is the first interface of the most preferred kind;
// kinds the constructor does not name come last. No network gives a record
// of type 3 with empty texts.
class NetworkMonitor : public ZRUtils::DetachedThread {
public:
    static constexpr std::chrono::milliseconds kPollInterval{1000};

    // Kinds in order of preference, e.g. (-1, 1, 0).
    NetworkMonitor(int firstKind, int secondKind, int thirdKind);
    NetworkMonitor(std::vector<int> preferredKinds, std::unique_ptr<NetworkInterfaceSource> source,
                   std::chrono::milliseconds pollInterval = kPollInterval);
    ~NetworkMonitor() override;

    // Not owned; must outlive the monitor's thread.
    void RegisterObserver(INetworkMonitor* observer);
    bool Start() override;

    // The newest state; asks the system itself before the first pass.
    void GetNewestNetInfoByPrior(INetworkMonitor::NetInfoPack& info);

protected:
    void OnStopWorking() override;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};
