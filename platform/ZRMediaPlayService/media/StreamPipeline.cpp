#include "platform/ZRMediaPlayService/media/StreamPipeline.h"

#include "platform/ZRMediaPlayService/media/ScreenEncoder.h"
#include "platform/ZRMediaPlayService/media/TcpConnect.h"
#include "platform/ZRMediaPlayService/media/VideoFrameSender.h"
#include "platform/logging/Logger.h"

#include <algorithm>
#include <chrono>
#include <sys/socket.h>
#include <unistd.h>

namespace zr::media {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kConnectTimeoutMs = 5000;
// Kernel buffer for the video connection: a few frames, so that a slow
// receiver shows as a busy socket (and dropped frames) instead of seconds
// of queued video.
constexpr int kSendBufferBytes = 1 << 20;

}  // namespace

const char* Describe(StreamFailure failure) {
    switch (failure) {
    case StreamFailure::ConnectFailed: return "the receiver's video port did not answer";
    case StreamFailure::SourceUnavailable: return "there is nothing to capture";
    case StreamFailure::CaptureFailed: return "the screen cannot be captured";
    case StreamFailure::EncoderFailed: return "the encoder failed";
    case StreamFailure::ConnectionLost: return "the video connection was lost";
    }
    return "unknown";
}

StreamPipeline::StreamPipeline(std::shared_ptr<zr::os::WindowSystem> windows,
                               CapturerFactory capturerFactory, StreamPipelineObserver* observer)
    : windows_(std::move(windows)), capturerFactory_(std::move(capturerFactory)), observer_(observer) {}

StreamPipeline::~StreamPipeline() {
    Stop();
    Join();
}

bool StreamPipeline::Start(const std::string& address, uint16_t port, const CaptureTarget& target,
                           const StreamSettings& settings) {
    return Launch(-1, address, port, target, settings);
}

bool StreamPipeline::StartOnSocket(int fd, const CaptureTarget& target,
                                   const StreamSettings& settings) {
    return Launch(fd, std::string(), 0, target, settings);
}

bool StreamPipeline::Launch(int fd, const std::string& address, uint16_t port,
                            const CaptureTarget& target, const StreamSettings& settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable()) {
        if (fd >= 0)
            close(fd);
        return false;
    }
    commands_ = Commands{target, settings};
    statistics_ = StreamStatistics{};
    stop_ = false;
    running_ = true;
    thread_ = std::thread(&StreamPipeline::Run, this, fd, address, port);
    return true;
}

void StreamPipeline::Pause() {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.paused = true;
    wake_.notify_all();
}

void StreamPipeline::Resume() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (commands_.paused)
        commands_.keyFrame = true;
    commands_.paused = false;
    wake_.notify_all();
}

void StreamPipeline::SwitchTarget(const CaptureTarget& target) {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.target = target;
    commands_.targetChanged = true;
    wake_.notify_all();
}

void StreamPipeline::SetBitRate(int kbps) {
    if (kbps < 1)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.settings.bitRateKbps = kbps;
    commands_.settingsChanged = true;
    wake_.notify_all();
}

void StreamPipeline::SetMaxHeight(int maxHeight) {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.settings.maxHeight = maxHeight < 0 ? 0 : maxHeight;
    commands_.settingsChanged = true;
    wake_.notify_all();
}

void StreamPipeline::RequestKeyFrame() {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.keyFrame = true;
    wake_.notify_all();
}

void StreamPipeline::Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    wake_.notify_all();
}

void StreamPipeline::Join() {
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

bool StreamPipeline::IsPaused() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_.paused;
}

StreamStatistics StreamPipeline::Statistics() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return statistics_;
}

void StreamPipeline::Fail(StreamFailure failure, AreaResult area) {
    ZRLOG(2, "StreamPipeline::Run") << "Casting ends: " << Describe(failure)
                                    << (area != AreaResult::Ok ? std::string(", ") + Describe(area)
                                                               : std::string());
    if (observer_ && !stop_.load())
        observer_->OnStreamFailed(failure, area);
}

void StreamPipeline::Run(int fd, std::string address, uint16_t port) {
    struct RunningFlag {
        std::atomic<bool>& flag;
        ~RunningFlag() { flag = false; }
    } runningFlag{running_};

    if (fd < 0)
        fd = ConnectTcp(address, port, kConnectTimeoutMs, stop_);
    if (fd < 0) {
        Fail(StreamFailure::ConnectFailed, AreaResult::Ok);
        return;
    }
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendBufferBytes, sizeof kSendBufferBytes);
    VideoFrameSender sender(fd);

    Commands current;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        current = commands_;
        commands_.targetChanged = commands_.settingsChanged = commands_.keyFrame = false;
    }
    std::unique_ptr<ScreenCapturer> capturer = capturerFactory_ ? capturerFactory_() : nullptr;
    if (!capturer) {
        Fail(StreamFailure::CaptureFailed, AreaResult::Ok);
        return;
    }
    ScreenEncoder encoder(windows_, std::move(capturer), current.settings);
    encoder.SetTarget(current.target);

    bool started = false;
    auto nextFrame = Clock::now();
    EncodedVideoFrame frame;
    while (!stop_.load()) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            const auto due = [&] {
                return stop_.load() || commands_.targetChanged || commands_.settingsChanged ||
                       (!commands_.paused && Clock::now() >= nextFrame);
            };
            if (commands_.paused)
                wake_.wait(lock, due);
            else
                wake_.wait_until(lock, nextFrame, due);
            if (stop_.load())
                break;
            if (commands_.targetChanged)
                encoder.SetTarget(commands_.target);
            if (commands_.settingsChanged)
                encoder.SetSettings(commands_.settings);
            if (commands_.keyFrame)
                encoder.RequestKeyFrame();
            current = commands_;
            commands_.targetChanged = commands_.settingsChanged = commands_.keyFrame = false;
        }
        if (!sender.Flush()) {
            Fail(StreamFailure::ConnectionLost, AreaResult::Ok);
            return;
        }
        if (current.paused)
            continue;
        const auto now = Clock::now();
        if (now < nextFrame)
            continue;  // woken for a command only
        const auto interval = std::chrono::microseconds(1000000 / std::max(1, current.settings.frameRate));
        nextFrame += interval;
        if (nextFrame < now)
            nextFrame = now + interval;  // behind: skip, never burst

        AreaResult area = AreaResult::Ok;
        const EncodeStatus status = encoder.EncodeNext(&frame, &area);
        if (status == EncodeStatus::SourceUnavailable) {
            if (area == AreaResult::WindowGone || area == AreaResult::NoExtendedScreen) {
                Fail(StreamFailure::SourceUnavailable, area);
                return;
            }
            continue;
        }
        if (status != EncodeStatus::Encoded) {
            Fail(status == EncodeStatus::CaptureFailed ? StreamFailure::CaptureFailed
                                                       : StreamFailure::EncoderFailed,
                 AreaResult::Ok);
            return;
        }
        const SendResult sent = sender.Send(frame);
        if (sent == SendResult::Broken) {
            Fail(StreamFailure::ConnectionLost, AreaResult::Ok);
            return;
        }
        if (sent == SendResult::NeedKeyFrame)
            encoder.RequestKeyFrame();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++statistics_.framesEncoded;
            if (sent == SendResult::Sent && frame.keyFrame)
                ++statistics_.keyFrames;
            statistics_.framesSent = sender.FramesSent();
            statistics_.framesDropped = sender.FramesDropped();
            statistics_.bytesSent = sender.BytesSent();
            statistics_.maxPendingBytes =
                std::max<uint64_t>(statistics_.maxPendingBytes, sender.PendingBytes());
            statistics_.width = encoder.OutputSize().width;
            statistics_.height = encoder.OutputSize().height;
        }
        if (!started && sent == SendResult::Sent) {
            started = true;
            if (observer_ && !stop_.load())
                observer_->OnStreamStarted(encoder.OutputSize().width, encoder.OutputSize().height);
        }
    }
}

}  // namespace zr::media
