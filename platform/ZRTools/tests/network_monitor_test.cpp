/*
 * Drives the network monitor from a scripted list of interfaces and checks what it reports to an
 * observer and what it answers when asked directly. The first test runs the monitor's worker,
 * which reads the script while the test changes it, so both the script and the recorder are used
 * under their mutexes. The other two never start it and query it synchronously, the last one
 * against the real system.
 */
#include "platform/ZRTools/NetworkMonitor.h"
#include "platform/ZRTools/ScriptedNetworkInterfaces.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Keeps each report in arrival order. The mutex guards the vector, which is filled by the monitor
// and read by the test.
class RecordingObserver : public INetworkMonitor {
public:
    void SetNewestNetInfo(NetInfoPack& info) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        reports.push_back(info);
        reported.notify_all();
    }
    bool WaitForReports(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is tested before sleeping, so reports that came in before this call count
        // too. The result is false if the count is not reached within 3 seconds.
        return reported.wait_for(lock, 3s, [&] { return reports.size() >= count; });
    }
    std::mutex mutex;
    std::condition_variable reported;
    std::vector<NetInfoPack> reports;
};

TEST(NetworkMonitor, ReportsThePreferredKindAndEachChangeOnce)
{
    auto script = std::make_shared<ScriptedNetworkInterfaces::Script>();
    // The wired interface is listed first but the wireless one is expected below, so the choice
    // cannot come from list order.
    script->interfaces = {ScriptedNetworkInterfaces::Interface("eth0", INetworkMonitor::NET_WIRED, "192.168.5.20"),
                          ScriptedNetworkInterfaces::Interface("wlan0", INetworkMonitor::NET_WIRELESS, "10.0.0.7")};
    RecordingObserver observer;
    NetworkMonitor monitor({-1, 1, 0}, std::make_unique<ScriptedNetworkInterfaces>(script), 20ms);
    monitor.RegisterObserver(&observer);
    ASSERT_TRUE(monitor.Start());
    ASSERT_TRUE(observer.WaitForReports(1));
    // Leaves room for about seven 20 ms periods, in which a repeated report would show up.
    std::this_thread::sleep_for(150ms);
    {
        // The block releases this lock before the next WaitForReports, which takes the same
        // non-recursive mutex and would otherwise deadlock.
        std::lock_guard<std::mutex> lock(observer.mutex);
        ASSERT_EQ(observer.reports.size(), 1u) << "an unchanged network is not reported again";
        EXPECT_EQ(observer.reports[0].type, INetworkMonitor::NET_WIRELESS);
        EXPECT_EQ(observer.reports[0].ip, "10.0.0.7");
        EXPECT_EQ(observer.reports[0].adapter, "wlan0");
    }
    {
        // Held just for the change, so that the monitor can read the emptied list while the test
        // waits.
        std::lock_guard<std::mutex> lock(script->mutex);
        script->interfaces.clear();
    }
    ASSERT_TRUE(observer.WaitForReports(2));
    {
        std::lock_guard<std::mutex> lock(observer.mutex);
        EXPECT_EQ(observer.reports[1].type, INetworkMonitor::NET_NONE);
        EXPECT_TRUE(observer.reports[1].ip.empty());
    }
    INetworkMonitor::NetInfoPack newest;
    // Preset to a wrong kind, so NET_NONE below proves that the call overwrote it.
    newest.type = INetworkMonitor::NET_WIRED;
    monitor.GetNewestNetInfoByPrior(newest);
    EXPECT_EQ(newest.type, INetworkMonitor::NET_NONE);
    monitor.StopWorking();
    // The workers are detached and cannot be joined, so the test waits here before the observer
    // and the script go away.
    EXPECT_TRUE(ZRUtils::DetachedThread::WaitForStoppedWorkers(3s));
}

TEST(NetworkMonitor, AnswersBeforeItsFirstPass)
{
    auto script = std::make_shared<ScriptedNetworkInterfaces::Script>();
    script->interfaces = {ScriptedNetworkInterfaces::Interface("eth0", INetworkMonitor::NET_WIRED, "172.16.0.2")};
    // Start is not called, so the answer has to come from reading the interfaces during the query
    // itself.
    NetworkMonitor monitor({-1, 1, 0}, std::make_unique<ScriptedNetworkInterfaces>(script));
    INetworkMonitor::NetInfoPack info;
    monitor.GetNewestNetInfoByPrior(info);
    EXPECT_EQ(info.ip, "172.16.0.2");
    EXPECT_EQ(info.type, INetworkMonitor::NET_WIRED);
}

// In this test's own namespace there is only loopback: no network.
TEST(NetworkMonitor, TheSystemSourceSeesNoNetworkWithLoopbackOnly)
{
    NetworkMonitor monitor(-1, 1, 0);
    INetworkMonitor::NetInfoPack info;
    monitor.GetNewestNetInfoByPrior(info);
    EXPECT_EQ(info.type, INetworkMonitor::NET_NONE);
    EXPECT_TRUE(info.ip.empty());
}

}  // namespace
