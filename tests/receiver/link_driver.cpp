// Links to a receiver by its connection code, without a window, and
// prints what the receiver answered. For trying the test receiver (or any
// receiver) by hand inside a network namespace:
//
//   scripts/netns-run sh -c 'zr_test_receiver & sleep 1; zr_link_driver CODE'
//
// --own-ip A stands for the PC's address, which the relative codes need.
#include "platform/ZRMediaPlayService/ZRMediaPlaySession.h"
#include "platform/ZRMediaPlayService/tests/RecordingMediaClient.h"
#include "platform/ZRTools/NetworkMonitor.h"
#include "platform/ZRTools/ScriptedNetworkInterfaces.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/ZRUtils/ApplicationUtils.h"
#include "platform/ZRUtils/SocketBuilder.h"
#include "zrktwinclient/Controller/ZRPinCodeController.h"

#include <arpa/inet.h>

#include <condition_variable>
#include <cstring>
#include <iostream>
#include <mutex>

namespace {

using namespace std::chrono_literals;

// Waits for one builder's answer and keeps its socket.
class BuiltSocket : public ISocketBuilder {
public:
    // Takes the socket over: its number is kept in socket_ and the caller's variable is set to -1,
    // so only this object holds it afterwards. A failed build is stored as -1.
    void SocketBuilt(bool built, int& socket, sockaddr peer) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
        socket_ = built ? socket : -1;
        socket = -1;
        peer_ = peer;
        answered_.notify_all();
    }
    // Returns -1 both when the build failed and when no answer came within 10 s, since socket_
    // starts at -1. The predicate on done_ covers an answer that arrived before the wait began, as
    // well as spurious wakeups.
    int Wait(sockaddr& peer)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        answered_.wait_for(lock, 10s, [&] { return done_; });
        peer = peer_;
        return socket_;
    }

private:
    std::mutex mutex_;
    std::condition_variable answered_;
    bool done_ = false;
    int socket_ = -1;
    sockaddr peer_{};
};

// With an address, the monitor sees one scripted wired interface that carries it; without one, it
// is built from the same three numbers and no script.
std::shared_ptr<NetworkMonitor> Monitor(const std::string& ownIp)
{
    if (ownIp.empty())
        return std::make_shared<NetworkMonitor>(-1, 1, 0);
    auto script = std::make_shared<ScriptedNetworkInterfaces::Script>();
    script->interfaces = {ScriptedNetworkInterfaces::Interface("eth0", INetworkMonitor::NET_WIRED, ownIp)};
    return std::make_shared<NetworkMonitor>(std::vector<int>{-1, 1, 0},
                                            std::make_unique<ScriptedNetworkInterfaces>(script));
}

}  // namespace

int main(int argc, char** argv)
{
    std::string code;
    std::string ownIp;
    // The last argument that is not part of --own-ip becomes the code.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--own-ip" && i + 1 < argc)
            ownIp = argv[++i];
        else
            code = argument;
    }
    if (code.empty()) {
        std::cerr << "usage: zr_link_driver [--own-ip A] CODE\n";
        return 2;
    }
    ZRPinCodeController decoder;
    decoder.SetNetworkMonitor(Monitor(ownIp));
    const std::vector<PinCodeCandidate> candidates = decoder.GetPinCode(code);
    if (candidates.empty()) {
        std::cout << "the code decodes to nothing\n";
        return 1;
    }
    // Candidates are tried in order until one connects. That one alone gets the link request, and
    // its answer decides the exit status; later candidates are not tried even when it refuses.
    for (const PinCodeCandidate& candidate : candidates) {
        sockaddr_in peer{};
        peer.sin_family = AF_INET;
        // The address is copied without conversion, so candidate.ip must already be in network
        // byte order, while the port is in host order and goes through htons.
        peer.sin_addr.s_addr = candidate.ip;
        peer.sin_port = htons(static_cast<uint16_t>(candidate.port));
        std::cout << "trying " << inet_ntoa(peer.sin_addr) << ":" << candidate.port << std::endl;
        BuiltSocket built;
        SocketBuilder builder;
        builder.SetPeerAddr(peer);
        builder.RegisterObserver(&built);
        builder.Start();
        sockaddr address{};
        int socket = built.Wait(address);
        if (socket < 0)
            continue;
        // Declared before the session, which keeps a pointer to it, so that this scope releases
        // the session first.
        RecordingMediaClient client;
        auto session = std::make_shared<ZRMediaPlaySession>(socket, address, &client, true);
        session->RegisterAllService();
        session->SetLinkFlag(candidate.type);
        session->SendLinkRequest(code, 3, ZRUtils::ApplicationUtils::GetAppVersion(), ZRConfigSys::UUID(), 5, 0);
        session->Start();
        const std::string answer = client.WaitFor("SessionLinkResponse", 10s);
        std::cout << (answer.empty() ? "no link answer" : answer) << std::endl;
        session->StopWorking();
        // Gives detached workers up to 5 s to end while the client and the session, both locals of
        // this loop body, still exist.
        ZRUtils::DetachedThread::WaitForStoppedWorkers(5s);
        // A prefix test: the first argument must be exactly 1. The comma matters, as
        // "SessionLinkResponse(10," would otherwise pass too. An empty answer, meaning a timeout,
        // gives status 1.
        return answer.rfind("SessionLinkResponse(1,", 0) == 0 ? 0 : 1;
    }
    std::cout << "no candidate answered\n";
    return 1;
}
