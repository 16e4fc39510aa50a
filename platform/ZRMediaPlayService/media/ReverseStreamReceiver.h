#pragma once

#include "platform/ZRMediaPlayService/media/H264Decoder.h"
#include "platform/ZRMediaPlayService/media/StoppableWorker.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace zr::media {

// What the reverse-screen stream reports, on the receiving thread.
class ReverseStreamObserver {
public:
    virtual ~ReverseStreamObserver() = default;
    // A decoded picture; the planes are valid only during the call.
    virtual void OnReverseFrame(int width, int height, uint8_t** planes, int* pitches) = 0;
    // Nothing arrived for the data time-out (reported once per silence).
    virtual void OnReverseTimeout() = 0;
    // The stream ended: the sender closed it, or it could not be opened.
    virtual void OnReverseClosed(bool connectFailed) = 0;
};

// Receives the receiver's screen: connects to the address and port its
// answer named, cuts the bytes into frames, decodes them and hands the
// I420 pictures on, all on a thread of its own. Bad frame headers and
// corrupt video are logged and skipped.
class ReverseStreamReceiver {
public:
    explicit ReverseStreamReceiver(ReverseStreamObserver* observer, int dataTimeoutMs = 10000);
    // Stops and waits for the thread.
    ~ReverseStreamReceiver();
    ReverseStreamReceiver(const ReverseStreamReceiver&) = delete;
    ReverseStreamReceiver& operator=(const ReverseStreamReceiver&) = delete;

    bool Start(const std::string& address, uint16_t port);
    // Receives on a connected socket, which it takes over.
    bool StartOnSocket(int fd);
    // Ends the stream without waiting for the thread.
    void Stop();
    void Join();
    bool IsRunning() const { return worker_.IsRunning(); }

    uint64_t FramesDecoded() const { return framesDecoded_.load(); }

private:
    bool Launch(int fd, const std::string& address, uint16_t port);
    void Run(int fd, std::string address, uint16_t port);

    ReverseStreamObserver* observer_;
    int dataTimeoutMs_;
    std::atomic<uint64_t> framesDecoded_{0};
    StoppableWorker worker_{StoppableWorker::WakePipe::With};
};

}  // namespace zr::media
