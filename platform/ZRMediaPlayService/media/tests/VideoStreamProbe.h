#pragma once

#include "platform/ZRMediaPlayService/media/tests/MediaTestSupport.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zr::media::testing {

// What arrived of one frame.
struct ProbedFrame {
    bool keyFrame = false;
    bool decoded = false;
    int width = 0;
    int height = 0;
    size_t bytes = 0;
    Rgb centre;                 // mean colour of the middle quarter
    int64_t presentationTimeUs = 0;  // the sender's capture time
    int64_t latencyUs = 0;      // from capture to decoded, same host
};

// The receiving end of a video connection for tests and benchmarks: reads
// on its own thread, decodes, and keeps a record of every frame. Reading
// can be held to play a receiver that stopped reading.
class VideoStreamProbe {
public:
    // Sees each decoded picture (I420 planes) with its record, on the
    // reading thread, as soon as it is decoded; the records of a probe with
    // a hook hold no centre colour.
    using PictureHook =
        std::function<void(const ProbedFrame& frame, uint8_t** planes, const int* pitches)>;

    // Takes over the connected socket.
    explicit VideoStreamProbe(int fd, PictureHook onPicture = {});
    ~VideoStreamProbe();

    void SetReading(bool reading);
    std::vector<ProbedFrame> Frames() const;
    size_t FrameCount() const;
    // Waits until `count` frames arrived in all, or `timeoutMs` passed.
    bool WaitForFrames(size_t count, int timeoutMs) const;
    // Waits until a frame after the first `after` satisfies `test`.
    bool WaitForFrame(size_t after, const std::function<bool(const ProbedFrame&)>& test,
                      int timeoutMs) const;
    // Waits until no frame arrived for `quietMs` (what was in flight has
    // landed); false when frames still flow after `timeoutMs`.
    bool WaitUntilQuiet(int quietMs, int timeoutMs) const;
    bool Closed() const { return closed_.load(); }
    uint64_t BadHeaders() const { return badHeaders_.load(); }

private:
    void Run();

    int fd_;
    PictureHook onPicture_;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stop_{false};
    std::atomic<bool> reading_{true};
    std::atomic<bool> closed_{false};
    std::atomic<uint64_t> badHeaders_{0};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<ProbedFrame> frames_;
    std::thread thread_;
};

}  // namespace zr::media::testing
