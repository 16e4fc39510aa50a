/*
 * Polls the interface source on a thread, ranks what it lists by preferred kind and keeps the best
 * entry as the newest state. The thread calls the observer when that entry differs from the last
 * one, while GetNewestNetInfoByPrior reads the stored state from any thread. Two mutexes split the
 * work: one guards the state, observer and stop flag, the other guards the source, so a slow query
 * does not block readers. An observer has to be registered before Start to be sure of the first
 * report.
 */
#include "platform/ZRTools/NetworkMonitor.h"

#include "platform/logging/Logger.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

// Owned jointly by the monitor and its thread's function, so the thread can finish its pass after
// the monitor object is gone.
struct NetworkMonitor::Shared {
    std::vector<int> preferredKinds;
    std::unique_ptr<NetworkInterfaceSource> source;
    std::chrono::milliseconds pollInterval;

    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    // False until the first pass has stored a result; until then `newest` holds just defaults.
    bool known = false;
    INetworkMonitor::NetInfoPack newest;
    INetworkMonitor* observer = nullptr;

    // Guards the source, which is not required to be thread-safe.
    std::mutex sourceMutex;

    INetworkMonitor::NetInfoPack Choose()
    {
        std::vector<NetworkInterfaceInfo> list;
        {
            std::lock_guard<std::mutex> lock(sourceMutex);
            list = source->List();
        }
        // The rank is the position in preferredKinds, or its size for a kind not listed. With {-1,
        // 1, 0}, wireless (1) ranks 1, wired (0) ranks 2 and kind 2 ranks 3.
        auto rank = [&](const NetworkInterfaceInfo& info) {
            const auto found = std::find(preferredKinds.begin(), preferredKinds.end(), info.kind);
            return static_cast<size_t>(found - preferredKinds.begin());
        };
        // Stable, so interfaces of equal rank keep the source's order and the choice does not flip
        // between polls.
        std::stable_sort(list.begin(), list.end(),
                         [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
        INetworkMonitor::NetInfoPack pack;
        if (!list.empty()) {
            const NetworkInterfaceInfo& chosen = list.front();
            pack.type = chosen.kind;
            pack.name = chosen.name;
            pack.ip = chosen.ip;
            pack.netmask = chosen.netmask;
            pack.adapter = chosen.adapter;
            pack.speed = chosen.speed;
        }
        return pack;
    }
};

namespace {

// Speed is left out, so a varying link speed alone does not notify the observer.
bool SameNetwork(const INetworkMonitor::NetInfoPack& a, const INetworkMonitor::NetInfoPack& b)
{
    return a.type == b.type && a.name == b.name && a.ip == b.ip && a.netmask == b.netmask &&
           a.adapter == b.adapter;
}

}  // namespace

NetworkMonitor::NetworkMonitor(int firstKind, int secondKind, int thirdKind)
    : NetworkMonitor({firstKind, secondKind, thirdKind}, MakeSystemNetworkInterfaces())
{
}

NetworkMonitor::NetworkMonitor(std::vector<int> preferredKinds, std::unique_ptr<NetworkInterfaceSource> source,
                               std::chrono::milliseconds pollInterval)
    : shared_(std::make_shared<Shared>())
{
    shared_->preferredKinds = std::move(preferredKinds);
    shared_->source = std::move(source);
    shared_->pollInterval = pollInterval;
}

NetworkMonitor::~NetworkMonitor() { StopWorking(); }

void NetworkMonitor::RegisterObserver(INetworkMonitor* observer)
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->observer = observer;
}

bool NetworkMonitor::Start()
{
    if (Working() || !BeginWorking())
        return false;
    std::shared_ptr<Shared> shared = shared_;
    std::shared_ptr<std::atomic<bool>> working = WorkingFlag();
    const bool launched = Launch([shared, working] {
        std::unique_lock<std::mutex> lock(shared->mutex);
        while (!shared->stop) {
            lock.unlock();
            INetworkMonitor::NetInfoPack pack = shared->Choose();
            lock.lock();
            // Stop may have been set while the lock was released for the query; the result is then
            // dropped.
            if (shared->stop)
                break;
            const bool changed = !shared->known || !SameNetwork(pack, shared->newest);
            // Stored even when unchanged by SameNetwork, so readers get the current speed.
            shared->newest = pack;
            shared->known = true;
            INetworkMonitor* observer = shared->observer;
            if (changed) {
                ZRLOG(1, "NetworkMonitor::Start") << "network type " << pack.type << " adapter "
                                                  << pack.adapter << " ip " << pack.ip;
            }
            if (changed && observer && working->load()) {
                // The lock is released for the call, as an observer that calls
                // GetNewestNetInfoByPrior would otherwise deadlock. It gets the local pack, so its
                // edits do not reach `newest`.
                lock.unlock();
                observer->SetNewestNetInfo(pack);
                lock.lock();
            }
            // Sleeps one interval but wakes at once on stop; the predicate ignores spurious
            // wakeups.
            shared->wake.wait_for(lock, shared->pollInterval, [&] { return shared->stop; });
        }
    });
    if (!launched)
        EndWorking();
    return launched;
}

void NetworkMonitor::GetNewestNetInfoByPrior(INetworkMonitor::NetInfoPack& info)
{
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        if (shared_->known) {
            info = shared_->newest;
            return;
        }
    }
    // Runs on the caller's thread, and the result is not stored, so the first pass still counts as
    // a change.
    info = shared_->Choose();
}

void NetworkMonitor::OnStopWorking()
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stop = true;
    shared_->wake.notify_all();
}
