#include "platform/ZRMediaPlayService/media/ReverseStreamReceiver.h"

#include "platform/ZRMediaPlayService/media/TcpConnect.h"
#include "platform/ZRMediaPlayService/media/VideoFrameReader.h"
#include "platform/logging/Logger.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace zr::media {
namespace {

constexpr int kConnectTimeoutMs = 5000;

}  // namespace

ReverseStreamReceiver::ReverseStreamReceiver(ReverseStreamObserver* observer, int dataTimeoutMs)
    : observer_(observer), dataTimeoutMs_(dataTimeoutMs) {
    if (pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0)
        wakeFds_[0] = wakeFds_[1] = -1;
}

ReverseStreamReceiver::~ReverseStreamReceiver() {
    Stop();
    Join();
    for (int fd : wakeFds_)
        if (fd >= 0)
            close(fd);
}

bool ReverseStreamReceiver::Start(const std::string& address, uint16_t port) {
    return Launch(-1, address, port);
}

bool ReverseStreamReceiver::StartOnSocket(int fd) { return Launch(fd, std::string(), 0); }

bool ReverseStreamReceiver::Launch(int fd, const std::string& address, uint16_t port) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable()) {
        if (fd >= 0)
            close(fd);
        return false;
    }
    char drained[64];
    while (wakeFds_[0] >= 0 && read(wakeFds_[0], drained, sizeof drained) > 0) {
    }
    stop_ = false;
    running_ = true;
    thread_ = std::thread(&ReverseStreamReceiver::Run, this, fd, address, port);
    return true;
}

void ReverseStreamReceiver::Stop() {
    stop_ = true;
    if (wakeFds_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t n = write(wakeFds_[1], &byte, 1);
    }
}

void ReverseStreamReceiver::Join() {
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        thread.swap(thread_);
    }
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
        thread.join();
    else if (thread.joinable())
        thread.detach();
}

void ReverseStreamReceiver::Run(int fd, std::string address, uint16_t port) {
    struct RunningFlag {
        std::atomic<bool>& flag;
        ~RunningFlag() { flag = false; }
    } runningFlag{running_};

    if (fd < 0)
        fd = ConnectTcp(address, port, kConnectTimeoutMs, stop_);
    if (fd < 0) {
        if (!stop_.load() && observer_)
            observer_->OnReverseClosed(true);
        return;
    }
    H264Decoder decoder([this](int width, int height, uint8_t** planes, int* pitches, int64_t) {
        ++framesDecoded_;
        if (!stop_.load() && observer_)
            observer_->OnReverseFrame(width, height, planes, pitches);
    });
    VideoFrameReader reader;
    EncodedVideoFrame frame;
    std::vector<uint8_t> chunk(256 * 1024);
    bool timedOut = false;
    bool closedByPeer = false;
    while (!stop_.load()) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        const int ready = poll(fds, wakeFds_[0] >= 0 ? 2 : 1, dataTimeoutMs_);
        if (stop_.load())
            break;
        if (ready == 0) {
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
        while (!stop_.load() && reader.Next(&frame))
            decoder.Decode(frame.bytes.data(), frame.bytes.size(), frame.presentationTimeUs);
    }
    close(fd);
    if (closedByPeer && !stop_.load() && observer_)
        observer_->OnReverseClosed(false);
}

}  // namespace zr::media
