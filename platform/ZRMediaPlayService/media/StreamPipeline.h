#pragma once

#include "platform/ZRMediaPlayService/media/CaptureAreaResolver.h"
#include "platform/ZRMediaPlayService/media/CaptureTarget.h"
#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"
#include "platform/ZRMediaPlayService/media/StoppableWorker.h"
#include "platform/ZRMediaPlayService/media/StreamSettings.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zr::media {

enum class StreamFailure {
    ConnectFailed,       // the receiver's video port did not answer
    SourceUnavailable,   // no extended screen, or the cast window is gone
    CaptureFailed,       // the display refused to give pixels
    EncoderFailed,
    ConnectionLost,      // the receiver closed the video connection
};

const char* Describe(StreamFailure failure);

// What a running pipeline reports, on the pipeline's thread.
class StreamPipelineObserver {
public:
    virtual ~StreamPipelineObserver() = default;
    // The first frame of a stream went out at this size.
    virtual void OnStreamStarted(int width, int height) = 0;
    // The pipeline ended on its own; `area` says why a source was missing.
    virtual void OnStreamFailed(StreamFailure failure, AreaResult area) = 0;
};

struct StreamStatistics {
    uint64_t framesEncoded = 0;
    uint64_t framesSent = 0;
    uint64_t framesDropped = 0;
    uint64_t keyFrames = 0;
    uint64_t bytesSent = 0;
    // The most bytes ever held back for a busy socket (one frame's tail).
    uint64_t maxPendingBytes = 0;
    // Pictures skipped for a passing capture failure.
    uint64_t capturesRetried = 0;
    int width = 0;   // of the picture last grabbed
    int height = 0;
    zr::os::WindowRect area;  // what that picture shows, desktop pixels
};

// Casting on threads of its own: connects to the receiver's video port,
// then grabs at the frame rate on one thread while another encodes and
// sends the newest picture (so each half has a whole frame time), until
// stopped. While the encoder is busy past a frame's time, the next
// picture is grabbed so that it is ready when the encoder comes free,
// not a frame earlier to wait there. The control calls come from any thread and return at once;
// their effect shows in the next frame. A minimised window sends nothing
// until it comes back; a window that is gone ends the stream.
class StreamPipeline {
public:
    using CapturerFactory = std::function<std::unique_ptr<ScreenCapturer>()>;

    // `capturerFactory` runs on the pipeline's thread (an X connection
    // belongs to the thread that uses it). The observer must outlive the
    // thread (see Join).
    StreamPipeline(std::shared_ptr<zr::os::WindowSystem> windows, CapturerFactory capturerFactory,
                   StreamPipelineObserver* observer);
    // Stops and waits for the thread.
    ~StreamPipeline();
    StreamPipeline(const StreamPipeline&) = delete;
    StreamPipeline& operator=(const StreamPipeline&) = delete;

    // Starts casting to address:port; false when already started.
    bool Start(const std::string& address, uint16_t port, const CaptureTarget& target,
               const StreamSettings& settings);
    // Starts casting on a connected socket, which the pipeline takes over.
    bool StartOnSocket(int fd, const CaptureTarget& target, const StreamSettings& settings);

    void Pause();
    // Goes on with a key frame.
    void Resume();
    void SwitchTarget(const CaptureTarget& target);
    void SetBitRate(int kbps);
    void SetMaxHeight(int maxHeight);
    void RequestKeyFrame();
    // Ends the stream without waiting for the thread (safe under locks
    // that the observer's callbacks take).
    void Stop();
    // Waits for the thread to end.
    void Join();

    bool IsRunning() const { return worker_.IsRunning(); }
    bool IsPaused() const;
    StreamStatistics Statistics() const;

private:
    // What the control calls asked for, taken by the grabbing thread
    // before each frame.
    struct Commands {
        CaptureTarget target;
        StreamSettings settings;
        bool paused = false;
        bool targetChanged = false;
        bool settingsChanged = false;
        bool keyFrame = false;
    };
    struct GrabbedPicture;

    bool Launch(int fd, const std::string& address, uint16_t port, const CaptureTarget& target,
                const StreamSettings& settings);
    void Run(int fd, std::string address, uint16_t port);
    void Grab();
    // Waits, when the encoder is still busy with an older picture, until
    // a picture grabbed now would be ready just as it comes free.
    void WaitForTheEncoder(std::chrono::steady_clock::duration grabTakes);
    void EncodeAndSend(int fd);
    bool Ending() const { return worker_.StopRequested() || ending_.load(); }
    void Fail(StreamFailure failure, AreaResult area);

    std::shared_ptr<zr::os::WindowSystem> windows_;
    CapturerFactory capturerFactory_;
    StreamPipelineObserver* observer_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;          // commands for the grabbing thread
    std::condition_variable pictureReady_;  // pictures for the encoding thread
    std::condition_variable encoderMoved_;  // it took a picture or finished one
    Commands commands_;
    std::unique_ptr<GrabbedPicture> ready_;
    std::vector<std::unique_ptr<GrabbedPicture>> spare_;
    bool grabbingDone_ = false;
    // The picture the encoder is busy with: since when, and how long the
    // last one took.
    bool encoding_ = false;
    std::chrono::steady_clock::time_point encodingSince_;
    std::chrono::steady_clock::duration lastEncoding_{};
    std::atomic<bool> ending_{false};
    StreamStatistics statistics_;
    // Its stop flag is set under mutex_, so that the waits above see it.
    StoppableWorker worker_{StoppableWorker::WakePipe::Without};
};

}  // namespace zr::media
