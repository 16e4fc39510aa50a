#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace SDK_Message {
class MessageHeader;
}

// A receiver that misbehaves on purpose, beside the test receiver: it
// accepts one link on 127.0.0.1, answers the link request, and from then
// on reads nothing more from the client while it sends what a test
// scripts: envelopes the codec would never write, floods of keep-alives,
// file offers whose bytes only trickle. Every flood and trickle is bounded
// in count and ends with Stop.
class HostileReceiver {
public:
    HostileReceiver();
    ~HostileReceiver();
    HostileReceiver(const HostileReceiver&) = delete;
    HostileReceiver& operator=(const HostileReceiver&) = delete;

    // Listens on an ephemeral port; `receiveBuffer` (bytes, 0 for the
    // system's) is what the link may hold unread, so a client's sends back
    // up soon once this receiver stops reading.
    bool Start(int receiveBuffer = 0);
    void Stop();
    uint16_t Port() const { return port_; }

    // Accepts the link, reads the link request and accepts it.
    bool AcceptLink(std::chrono::milliseconds timeout);

    bool Send(const std::shared_ptr<SDK_Message::MessageHeader>& message);
    bool SendRaw(const std::string& bytes);
    // One length-delimited envelope with any payload text, JSON or not.
    static std::string Envelope(int cmdType, int cmdNum, const std::string& payload);

    // Sends up to `count` keep-alives on a thread of its own, as fast as
    // the link takes them, until Stop or a failed send.
    void FloodKeepAlives(size_t count);
    // Offers a file of `announcedSize` bytes (source 101); once the client
    // connects for it, sends one byte every `interval`, at most `bytes`.
    bool OfferTrickledFile(int64_t announcedSize, std::chrono::milliseconds interval, size_t bytes);

private:
    bool Stopping() const { return stopping_; }

    int listenFd_ = -1;
    int linkFd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex sendMutex_;
    std::vector<std::thread> helpers_;
};
