#pragma once

#include "platform/ZRTools/NetworkMonitor.h"
#include "platform/ZRTools/ScriptedNetworkInterfaces.h"
#include "zrktwinclient/Controller/NormalAppController.h"
#include "zrktwinclient/Controller/tests/RecordingView.h"

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

// The normal-mode controller with a recording view, a scripted network
// and, when asked, automatic reconnection.
class TestController : public NormalAppController {
public:
    struct Attempt {
        std::chrono::steady_clock::time_point at;
        bool built;
        std::string address;
        int port;
    };

    // `ownIp` is the PC's address on its scripted wired network ("" none).
    explicit TestController(const std::string& ownIp, bool autoReconnect = false);
    ~TestController() override { Shutdown(); }

    RecordingView* View() { return static_cast<RecordingView*>(GetView()); }
    std::vector<Attempt> Attempts();
    std::vector<std::string> SaveProposals();

    std::unique_ptr<MainWindow> CreateView() override;
    bool IsAutoReconnect() override { return autoReconnect_; }
    void SocketBuilt(bool built, int& socket, sockaddr peer) override;

    std::string savePath;  // what AskSaveFileName answers

protected:
    std::string AskSaveFileName(const std::string& proposal) override;

private:
    static std::shared_ptr<NetworkMonitor> ScriptedMonitor(const std::string& ownIp);

    bool autoReconnect_;
    std::mutex mutex_;
    std::vector<Attempt> attempts_;
    std::vector<std::string> proposals_;
};
