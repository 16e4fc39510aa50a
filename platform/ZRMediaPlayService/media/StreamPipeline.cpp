/*
 * Casts a source over a socket with two threads: the worker's thread connects and grabs, and a
 * second one encodes and sends. Pictures pass through the single slot ready_ and come back through
 * spare_ for reuse. Public calls only record wishes in commands_, which the grab loop picks up
 * between pictures. The slot, the commands and the statistics are guarded by mutex_; wake_ rouses
 * the grab loop, pictureReady_ the encoder, and encoderMoved_ a grabber that is timing itself to
 * the encoder. The first failure on either thread ends both.
 */
#include "platform/ZRMediaPlayService/media/StreamPipeline.h"

#include "platform/ZRMediaPlayService/media/PictureEncoder.h"
#include "platform/ZRMediaPlayService/media/ScreenGrabber.h"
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
// Grabs in a row that may fail for a passing reason (a window resized
// under the grab) before the stream ends as one that cannot capture.
constexpr int kMostPassingCaptureFailures = 60;
// A still source still sends a picture this often, so that the receiver's
// view stays alive.
constexpr auto kLongestStill = std::chrono::seconds(1);

}  // namespace

// The key-frame wish and the settings travel with the picture, so the encoder uses those in force
// when it was grabbed and need not look at commands_.
struct StreamPipeline::GrabbedPicture {
    I420Frame frame;
    int64_t capturedAtUs = 0;
    bool keyFrame = false;
    StreamSettings settings;
};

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

// Both threads use this object's members, so they must have ended before the members go.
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
    // A stream that ended by itself still holds its thread until Join, so Start is refused until
    // then. The socket is closed here because the caller has given it up.
    if (worker_.HasThread()) {
        if (fd >= 0)
            close(fd);
        return false;
    }
    // Everything an earlier stream left behind is reset before the thread starts, since the new
    // threads read it at once.
    commands_ = Commands{target, settings};
    statistics_ = StreamStatistics{};
    ready_.reset();
    grabbingDone_ = false;
    encoding_ = false;
    lastEncoding_ = {};
    ending_ = false;
    if (worker_.Launch([this, fd, address, port] { Run(fd, address, port); }))
        return true;
    if (fd >= 0)
        close(fd);
    return false;
}

void StreamPipeline::Pause() {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.paused = true;
    wake_.notify_all();
}

void StreamPipeline::Resume() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only a real resume asks for a key frame; calling this on a running stream changes nothing.
    // The wish also forces a picture when the screen stood still during the pause.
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
    // Rates below 1 are ignored and the current one stays, unlike a negative height, which
    // SetMaxHeight turns into 0 for the captured size.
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

// The wish is kept for the next picture that is due; it does not bring that picture forward.
void StreamPipeline::RequestKeyFrame() {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.keyFrame = true;
    wake_.notify_all();
}

// The flag is set and the waiters are notified under the mutex, so a thread that has just tested
// its condition cannot fall asleep after missing the notice. All three conditions are signalled
// because either thread may be waiting on any of its own.
void StreamPipeline::Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    worker_.RequestStop();
    wake_.notify_all();
    pictureReady_.notify_all();
    encoderMoved_.notify_all();
}

void StreamPipeline::Join() { worker_.Join(); }

bool StreamPipeline::IsPaused() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_.paused;
}

StreamStatistics StreamPipeline::Statistics() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return statistics_;
}

// Called by both threads, and never with mutex_ held, because it takes the mutex itself. The
// exchange lets the first failure through and drops those that follow from it, so the observer
// hears of one at most. The observer is called after the lock is released, and not at all once a
// stop was requested.
void StreamPipeline::Fail(StreamFailure failure, AreaResult area) {
    if (ending_.exchange(true))
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wake_.notify_all();
        pictureReady_.notify_all();
        encoderMoved_.notify_all();
    }
    ZRLOG(2, "StreamPipeline::Run") << "Casting ends: " << Describe(failure)
                                    << (area != AreaResult::Ok ? std::string(", ") + Describe(area)
                                                               : std::string());
    if (observer_ && !worker_.StopRequested())
        observer_->OnStreamFailed(failure, area);
}

void StreamPipeline::Run(int fd, std::string address, uint16_t port) {
    if (fd < 0)
        fd = ConnectTcp(address, port, kConnectTimeoutMs, worker_.StopFlag());
    if (fd < 0) {
        Fail(StreamFailure::ConnectFailed, AreaResult::Ok);
        return;
    }
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendBufferBytes, sizeof kSendBufferBytes);
    // The encoder gets its own thread while grabbing stays on this one. Run joins it before
    // returning, so joining the worker covers both.
    std::thread encoding(&StreamPipeline::EncodeAndSend, this, fd);
    Grab();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Without this the encoder could wait for a picture that will not come, and the join below
        // would hang.
        grabbingDone_ = true;
        pictureReady_.notify_all();
    }
    encoding.join();
}

void StreamPipeline::Grab() {
    std::unique_ptr<ScreenCapturer> capturer = capturerFactory_ ? capturerFactory_() : nullptr;
    if (!capturer) {
        Fail(StreamFailure::CaptureFailed, AreaResult::Ok);
        return;
    }
    Commands current;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        current = commands_;
        // The target and settings just copied are applied directly below, so their change marks
        // are cleared to keep the first pass from applying them again. The key-frame wish is
        // covered by the first picture being one anyway.
        commands_.targetChanged = commands_.settingsChanged = commands_.keyFrame = false;
    }
    // The thread count is fixed when the grabber is built; later setting changes affect only the
    // height and what travels with each picture.
    const int threads = current.settings.encoderThreads > 0 ? current.settings.encoderThreads
                                                            : DefaultConverterThreads();
    ScreenGrabber grabber(windows_, std::move(capturer), threads);
    grabber.SetTarget(current.target);
    grabber.SetMaxHeight(current.settings.maxHeight);
    bool keyFrame = true;
    AreaResult lost = AreaResult::Ok;
    int passingFailures = 0;
    Clock::time_point lastPicture;
    Clock::duration grabTakes{};  // the last grab, capture and conversion

    auto nextFrame = Clock::now();
    while (!Ending()) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            const auto due = [&] {
                return Ending() || commands_.targetChanged || commands_.settingsChanged ||
                       (!commands_.paused && Clock::now() >= nextFrame);
            };
            if (commands_.paused)
                wake_.wait(lock, due);
            else
                wake_.wait_until(lock, nextFrame, due);
            if (Ending())
                break;
            if (commands_.targetChanged)
                grabber.SetTarget(commands_.target);
            if (commands_.settingsChanged)
                grabber.SetMaxHeight(commands_.settings.maxHeight);
            // The wish accumulates until a picture is really grabbed, so a pause, a retry or an
            // unavailable source in between does not lose it.
            keyFrame = keyFrame || commands_.targetChanged || commands_.keyFrame;
            current = commands_;
            commands_.targetChanged = commands_.settingsChanged = commands_.keyFrame = false;
        }
        if (current.paused)
            continue;
        const auto now = Clock::now();
        if (now < nextFrame)
            continue;  // woken for a command only
        // A rate of 30 gives 33333 microseconds; a rate of 0 or less counts as 1 and gives a full
        // second.
        const auto interval =
            std::chrono::microseconds(1000000 / std::max(1, current.settings.frameRate));
        // Stepping from the planned time keeps the rhythm despite small delays. With a 33 ms
        // interval and a picture due at 100, waking at 101 plans 133; waking at 150 makes 133
        // already past, so 183 is planned instead.
        nextFrame += interval;
        if (nextFrame < now)
            nextFrame = now + interval;  // behind: skip, never burst

        WaitForTheEncoder(grabTakes);
        if (Ending())
            break;
        std::unique_ptr<GrabbedPicture> picture;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Reusing a picture saves allocating its buffers again. It needs no clearing, since
            // the time, key-frame mark and settings are all overwritten before it reaches the
            // encoder.
            if (!spare_.empty()) {
                picture = std::move(spare_.back());
                spare_.pop_back();
            }
        }
        if (!picture)
            picture = std::make_unique<GrabbedPicture>();
        AreaResult area = AreaResult::Ok;
        // Nothing is captured, converted or encoded while the screen shows
        // what the last picture showed; the first change is in the next.
        const bool onlyWhenChanged =
            !current.settings.everyFrame && !keyFrame && now - lastPicture < kLongestStill;
        const auto grabStart = Clock::now();
        const GrabStatus status =
            grabber.Grab(&picture->frame, &picture->capturedAtUs, &area, onlyWhenChanged);
        // Only full grabs are timed. An unchanged or failed one does less work and would make
        // WaitForTheEncoder start the next grab too late.
        if (status == GrabStatus::Grabbed)
            grabTakes = Clock::now() - grabStart;
        if (status == GrabStatus::Unchanged) {
            std::lock_guard<std::mutex> lock(mutex_);
            spare_.push_back(std::move(picture));
            continue;
        }
        if (status == GrabStatus::SourceUnavailable) {
            std::lock_guard<std::mutex> lock(mutex_);
            spare_.push_back(std::move(picture));
            // These two results are final for the target. Other reasons for having no area are
            // treated as passing: the loop tries again at the next due time, without limit.
            if (area == AreaResult::WindowGone || area == AreaResult::NoExtendedScreen) {
                // The lock is held here and Fail takes it as well, so the reason is kept and
                // reported after the loop.
                lost = area;
                break;
            }
            continue;
        }
        if (status == GrabStatus::CaptureRetry) {
            std::lock_guard<std::mutex> lock(mutex_);
            spare_.push_back(std::move(picture));
            ++statistics_.capturesRetried;
            // A passing failure skips this picture; only a run of them
            // long enough to mean the source is lost ends the stream.
            if (++passingFailures < kMostPassingCaptureFailures)
                continue;
        }
        if (status != GrabStatus::Grabbed) {
            Fail(StreamFailure::CaptureFailed, AreaResult::Ok);
            return;
        }
        passingFailures = 0;
        lastPicture = now;
        picture->keyFrame = keyFrame;
        picture->settings = current.settings;
        keyFrame = false;
        std::lock_guard<std::mutex> lock(mutex_);
        statistics_.width = picture->frame.Width();
        statistics_.height = picture->frame.Height();
        statistics_.area = grabber.LastArea();
        if (ready_) {
            // The encoder is still busy with an older picture: this newer
            // one replaces the waiting one, keeping its key-frame wish.
            picture->keyFrame = picture->keyFrame || ready_->keyFrame;
            spare_.push_back(std::move(ready_));
        }
        ready_ = std::move(picture);
        pictureReady_.notify_all();
    }
    if (lost != AreaResult::Ok)
        Fail(StreamFailure::SourceUnavailable, lost);
}

// Delays the grab so that it finishes about when the encoder comes free, which keeps the picture
// as fresh as possible. If the running encode began at 0 ms, the last one took 20 ms and a grab
// takes 8 ms, the grab starts at 12 ms. Before the first encode has been measured its duration
// counts as zero, so the grab starts at once.
void StreamPipeline::WaitForTheEncoder(Clock::duration grabTakes) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!Ending()) {
        // A picture still waits: the encoder takes it when it comes free,
        // and the next is grabbed for the end of that one.
        if (ready_) {
            // This wait has no time limit, so whatever empties the slot or ends the stream has to
            // signal encoderMoved_. The loop then tests everything again, which also covers
            // spurious wakeups.
            encoderMoved_.wait(lock);
            continue;
        }
        // An idle encoder has nothing to be timed against, so the grab may start now.
        if (!encoding_)
            return;
        const auto due = encodingSince_ + lastEncoding_ - grabTakes;
        if (Clock::now() >= due)
            return;
        encoderMoved_.wait_until(lock, due);
    }
}

// Takes pictures from the slot, encodes them and sends them until the stream ends. The mutex is
// held only to exchange pictures and figures, so neither encoding nor sending holds up the grabber
// or a public call.
void StreamPipeline::EncodeAndSend(int fd) {
    VideoFrameSender sender(fd);
    PictureEncoder encoder;
    EncodedVideoFrame frame;
    bool started = false;
    for (;;) {
        std::unique_ptr<GrabbedPicture> picture;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            const auto due = [&] { return Ending() || grabbingDone_ || ready_ != nullptr; };
            // A frame's tail waiting for the socket is retried meanwhile.
            if (sender.HasPending())
                pictureReady_.wait_for(lock, std::chrono::milliseconds(4), due);
            else
                pictureReady_.wait(lock, due);
            // A picture still waiting in the slot is given up when grabbing has finished.
            if (Ending() || grabbingDone_)
                return;
            // Moving the picture out empties the slot, and the start time is set under the same
            // lock, so a woken grabber sees both together and can work out when to begin.
            picture = std::move(ready_);
            if (picture) {
                encoding_ = true;
                encodingSince_ = Clock::now();
                encoderMoved_.notify_all();
            }
        }
        // No picture means the 4 ms wait ran out with bytes still pending, so the pass is spent on
        // pushing those out.
        if (!picture) {
            if (!sender.Flush()) {
                Fail(StreamFailure::ConnectionLost, AreaResult::Ok);
                return;
            }
            continue;
        }
        if (picture->keyFrame)
            encoder.RequestKeyFrame();
        const bool encoded =
            encoder.Encode(picture->frame, picture->capturedAtUs, picture->settings, &frame);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            spare_.push_back(std::move(picture));
            // The encoder counts as free before the frame is sent, so the measured time covers
            // encoding alone and the next grab is not planned around the network.
            encoding_ = false;
            lastEncoding_ = Clock::now() - encodingSince_;
            encoderMoved_.notify_all();
        }
        if (!encoded) {
            Fail(StreamFailure::EncoderFailed, AreaResult::Ok);
            return;
        }
        const SendResult sent = sender.Send(frame);
        if (sent == SendResult::Broken) {
            Fail(StreamFailure::ConnectionLost, AreaResult::Ok);
            return;
        }
        // The wish goes straight to the encoder, not through commands_, so it applies to the very
        // next picture encoded, even one already waiting in the slot.
        if (sent == SendResult::NeedKeyFrame)
            encoder.RequestKeyFrame();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++statistics_.framesEncoded;
            // Key frames are counted only when sent, while framesEncoded also counts frames the
            // sender did not take.
            if (sent == SendResult::Sent && frame.keyFrame)
                ++statistics_.keyFrames;
            statistics_.framesSent = sender.FramesSent();
            statistics_.framesDropped = sender.FramesDropped();
            statistics_.bytesSent = sender.BytesSent();
            statistics_.maxPendingBytes =
                std::max<uint64_t>(statistics_.maxPendingBytes, sender.PendingBytes());
        }
        // The start is reported once, after the first frame the sender accepted, so a connection
        // that breaks before that yields only a failure. The size comes from the encoder and is
        // known only after an encode.
        if (!started && sent == SendResult::Sent) {
            started = true;
            if (observer_ && !Ending())
                observer_->OnStreamStarted(encoder.Width(), encoder.Height());
        }
    }
}

}  // namespace zr::media
