#pragma once

#include "platform/ZRMediaPlayService/ISessionChannel.h"
#include "platform/ZRUtils/DetachedThread.h"

#include <sys/socket.h>

#include <atomic>
#include <memory>
#include <string>

class IZRMediaPlayClient;
class SessionCore;
class StreamPlayService;
class ReverseScreenService;
class ReverseControlService;
class FileTransferService;
class ApplicationWindowService;

// One media session with one receiver over a connected TCP socket: the
// link request and answer, keep-alive, the receiver's notices, and the
// five services. Messages travel both ways as length-delimited codec
// envelopes on the link socket.
//
// Threads: a reader (receives, decodes and dispatches) and a writer (sends
// the queue, keeps the link alive, runs callbacks that GUI calls cause);
// the media plane adds its own. Callbacks to the client arrive on these
// threads only. StopWorking flags, shuts the socket down and wakes the
// queue; it never waits. The threads end by themselves.
class ZRMediaPlaySession : public ZRUtils::DetachedThread, public ISessionChannel {
public:
    // Keep-alive cadence and how long the receiver may stay silent.
    static constexpr int kKeepAliveIntervalMs = 3000;
    static constexpr int kSilenceTimeoutMs = 10000;

    // Takes the socket over (leaves -1 in it). `fullSession` false offers
    // only the stream-play service (the dongle's session).
    ZRMediaPlaySession(int& socket, sockaddr peer, IZRMediaPlayClient* client, bool fullSession);
    ~ZRMediaPlaySession() override;

    // Creates the services and hands them to the client's
    // SetMediaPlayServices at once, on the calling thread.
    void RegisterAllService();
    // Starts the threads; the queued link request goes out first.
    bool Start() override;

    // The link is up: started, not stopped, the socket not broken.
    bool IsAlive();
    // Started and still waiting for the link answer.
    bool IsHandShaking();
    // (true, true) when the reverse screen starts: the receiver is told
    // that mouse input follows; (false, false) when it stops.
    void SetReveseRemoteControl(bool enable, bool notify);
    // Whether the caller runs on one of this session's threads: a client
    // can tell a callback of the current session from a late one.
    bool IsOwnThread() const;

    // ISessionChannel
    void SetLinkFlag(bool flag) override;
    void SendLinkRequest(const std::string& pinCode, int clientType, const std::string& clientVersion,
                         const std::string& deviceId, int clientSubType, int linkType) override;
    int GetProtocolVersion() override;
    void QuitControl() override;
    void SendDeviceRequest(DeviceRequestMsgPtr request) override;

protected:
    void OnStopWorking() override;

private:
    // Ends the services' sending; they may outlive the session in their
    // users' short-lived strong references.
    void ShutdownServices();

    std::shared_ptr<SessionCore> core_;
    bool fullSession_;
    bool linkFlag_ = false;
    std::atomic<bool> reverseControlOn_{false};
    std::shared_ptr<StreamPlayService> streamPlay_;
    std::shared_ptr<ReverseScreenService> reverseScreen_;
    std::shared_ptr<ReverseControlService> reverseControl_;
    std::shared_ptr<FileTransferService> fileTransfer_;
    std::shared_ptr<ApplicationWindowService> applicationWindow_;
};
