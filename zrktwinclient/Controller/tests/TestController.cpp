/*
 * Replaces the parts of the normal controller that need a real network, window or user, and
 * records what passes through them. Socket results can arrive on another thread than the test's,
 * so the lists are written and copied under the mutex. The destructor calls Shutdown while these
 * members still exist.
 */
#include "zrktwinclient/Controller/tests/TestController.h"

#include <arpa/inet.h>

#include <cstring>

TestController::TestController(const std::string& ownIp, bool autoReconnect)
    : NormalAppController(ScriptedMonitor(ownIp)), autoReconnect_(autoReconnect)
{
}

std::shared_ptr<NetworkMonitor> TestController::ScriptedMonitor(const std::string& ownIp)
{
    auto script = std::make_shared<ScriptedNetworkInterfaces::Script>();
    // An empty address leaves the script without interfaces, so the monitor has no network to
    // report.
    if (!ownIp.empty())
        script->interfaces = {ScriptedNetworkInterfaces::Interface("eth0", INetworkMonitor::NET_WIRED, ownIp)};
    return std::make_shared<NetworkMonitor>(std::vector<int>{-1, 1, 0},
                                            std::make_unique<ScriptedNetworkInterfaces>(script));
}

std::unique_ptr<MainWindow> TestController::CreateView() { return std::make_unique<RecordingView>(this); }

void TestController::SocketBuilt(bool built, int& socket, sockaddr peer)
{
    sockaddr_in address{};
    // Copied, because reading a sockaddr through a sockaddr_in pointer would break the aliasing
    // rules.
    std::memcpy(&address, &peer, sizeof address);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    {
        // The inner block releases the lock before the base class handles the result, so that
        // handling runs without the mutex held.
        std::lock_guard<std::mutex> lock(mutex_);
        attempts_.push_back({std::chrono::steady_clock::now(), built, text, ntohs(address.sin_port)});
    }
    NormalAppController::SocketBuilt(built, socket, peer);
}

std::vector<TestController::Attempt> TestController::Attempts()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return attempts_;
}

std::vector<std::string> TestController::SaveProposals()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return proposals_;
}

std::string TestController::AskSaveFileName(const std::string& proposal)
{
    std::lock_guard<std::mutex> lock(mutex_);
    proposals_.push_back(proposal);
    return savePath;
}
