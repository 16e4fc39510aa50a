/*
 * Turns a TCP byte stream into decoded pictures on one worker thread. Run connects, or takes the
 * socket it was given, then loops: poll, read a chunk, feed it to the frame reader, and decode
 * each complete frame, whose pictures reach the observer through the decoder's callback. The
 * worker's stop flag ends the loop, and its wake pipe is polled beside the socket so that a stop
 * need not wait for data. The observer is called on the worker thread, and no further call begins
 * once the stop flag has been seen.
 */
#include "platform/ZRMediaPlayService/media/ReverseStreamReceiver.h"

#include "platform/ZRMediaPlayService/media/TcpConnect.h"
#include "platform/ZRMediaPlayService/media/VideoFrameReader.h"
#include "platform/logging/Logger.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace zr::media {
namespace {

constexpr int kConnectTimeoutMs = 5000;

}  // namespace

ReverseStreamReceiver::ReverseStreamReceiver(ReverseStreamObserver* observer, int dataTimeoutMs)
    : observer_(observer), dataTimeoutMs_(dataTimeoutMs) {}

// The worker's body uses this object's members, so the thread has to be gone before they are
// destroyed.
ReverseStreamReceiver::~ReverseStreamReceiver() {
    Stop();
    Join();
}

bool ReverseStreamReceiver::Start(const std::string& address, uint16_t port) {
    return Launch(-1, address, port);
}

bool ReverseStreamReceiver::StartOnSocket(int fd) { return Launch(fd, std::string(), 0); }

bool ReverseStreamReceiver::Launch(int fd, const std::string& address, uint16_t port) {
    if (worker_.Launch([this, fd, address, port] { Run(fd, address, port); }))
        return true;
    // The socket was taken over with the call, so it is closed even when an earlier thread has not
    // been joined and nothing was launched.
    if (fd >= 0)
        close(fd);
    return false;
}

void ReverseStreamReceiver::Stop() { worker_.RequestStop(); }

void ReverseStreamReceiver::Join() { worker_.Join(); }

void ReverseStreamReceiver::Run(int fd, std::string address, uint16_t port) {
    const std::atomic<bool>& stop = worker_.StopFlag();
    const int wakeFd = worker_.WakeFd();
    if (fd < 0)
        fd = ConnectTcp(address, port, kConnectTimeoutMs, stop);
    if (fd < 0) {
        // A connect cut short by Stop also yields a negative descriptor; that one is not reported
        // as a failure.
        if (!stop.load() && observer_)
            observer_->OnReverseClosed(true);
        return;
    }
    H264Decoder decoder([this, &stop](int width, int height, uint8_t** planes, int* pitches, int64_t) {
        ++framesDecoded_;
        if (!stop.load() && observer_)
            observer_->OnReverseFrame(width, height, planes, pitches);
    });
    VideoFrameReader reader;
    EncodedVideoFrame frame;
    std::vector<uint8_t> chunk(256 * 1024);
    bool timedOut = false;
    bool closedByPeer = false;
    while (!stop.load()) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int ready = poll(fds, wakeFd >= 0 ? 2 : 1, dataTimeoutMs_);
        if (stop.load())
            break;
        if (ready == 0) {
            // A silence is reported once: with 10000 ms and 25 s without data, poll times out at
            // 10 s and 20 s, but only the first calls the observer. The next bytes read arm the
            // report again.
            if (!timedOut && observer_) {
                ZRLOG(2, "ReverseStreamReceiver::Run") << "No reverse-screen data for "
                                                       << dataTimeoutMs_ << " ms";
                observer_->OnReverseTimeout();
            }
            timedOut = true;
            continue;
        }
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            closedByPeer = true;
            break;
        }
        const ssize_t n = read(fd, chunk.data(), chunk.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            closedByPeer = true;
            break;
        }
        timedOut = false;
        reader.Feed(chunk.data(), size_t(n));
        // One read may complete several frames or none, so the reader is emptied before the next
        // poll.
        while (!stop.load() && reader.Next(&frame))
            decoder.Decode(frame.bytes.data(), frame.bytes.size(), frame.presentationTimeUs);
    }
    close(fd);
    if (closedByPeer && !stop.load() && observer_)
        observer_->OnReverseClosed(false);
}

}  // namespace zr::media
