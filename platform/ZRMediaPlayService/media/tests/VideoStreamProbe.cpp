/*
 * Plays the receiving end of a video stream for tests. A thread reads the descriptor,
 * VideoFrameReader cuts the bytes into frames, H264Decoder decodes them, and the result for each
 * frame is appended to frames_, where the waiting methods look for it. mutex_ guards that list and
 * changed_ signals its growth. The reading and stop flags are atomics paired with a byte in the
 * wake pipe, so that a change interrupts poll.
 */
#include "platform/ZRMediaPlayService/media/tests/VideoStreamProbe.h"

#include "platform/ZRMediaPlayService/media/H264Decoder.h"
#include "platform/ZRMediaPlayService/media/VideoFrameReader.h"

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace zr::media::testing {
namespace {

int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

VideoStreamProbe::VideoStreamProbe(int fd, PictureHook onPicture)
    : fd_(fd), onPicture_(std::move(onPicture)) {
    // If the pipe cannot be made, both ends are -1: poll ignores negative descriptors, and its 200
    // ms timeout still lets the thread notice the flags.
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        wake_[0] = wake_[1] = -1;
    thread_ = std::thread(&VideoStreamProbe::Run, this);
}

VideoStreamProbe::~VideoStreamProbe() {
    stop_ = true;
    const char byte = 1;
    [[maybe_unused]] ssize_t n = write(wake_[1], &byte, 1);
    // The thread uses the descriptors and the hook until it ends, so it is joined before anything
    // is closed.
    thread_.join();
    close(fd_);
    close(wake_[0]);
    close(wake_[1]);
}

void VideoStreamProbe::SetReading(bool reading) {
    reading_ = reading;
    const char byte = 1;
    [[maybe_unused]] ssize_t n = write(wake_[1], &byte, 1);
}

std::vector<ProbedFrame> VideoStreamProbe::Frames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

size_t VideoStreamProbe::FrameCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_.size();
}

bool VideoStreamProbe::WaitForFrames(size_t count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return frames_.size() >= count; });
}

bool VideoStreamProbe::WaitForFrame(size_t after, const std::function<bool(const ProbedFrame&)>& test,
                                    int timeoutMs) const {
    // Frames before index after are ignored, so a FrameCount taken before an action limits the
    // search to what followed it. The test runs with mutex_ held and must not call Frames or
    // FrameCount, which lock it again.
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (size_t i = after; i < frames_.size(); ++i)
            if (test(frames_[i]))
                return true;
        return false;
    });
}

bool VideoStreamProbe::WaitUntilQuiet(int quietMs, int timeoutMs) const {
    // The deadline is looked at only when a frame has interrupted the silence. With 300 ms of
    // quiet wanted, a timeout of 1000 ms and a frame every 200 ms, it gives up at the first frame
    // after the 1000 ms; a silence already running is waited out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const size_t seen = frames_.size();
        if (!changed_.wait_for(lock, std::chrono::milliseconds(quietMs),
                               [&] { return frames_.size() != seen; }))
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    }
}

void VideoStreamProbe::Run() {
    ProbedFrame current;
    // Fills in the frame being decoded, which Run appends once Decode returns. Without a hook the
    // centre colour is the mean of the middle half in each direction: for 640 by 480, columns 160
    // to 479 and rows 120 to 359.
    H264Decoder decoder([&](int w, int h, uint8_t** planes, int* pitches, int64_t pts) {
        current.decoded = true;
        current.width = w;
        current.height = h;
        // Meaningful only if the sender stamps its frames in microseconds of the same steady
        // clock: a stamp of 1000000 seen at 1035000 is a latency of 35 ms.
        current.latencyUs = NowUs() - pts;
        // A hook measures what it needs itself, and nothing delays it.
        if (onPicture_)
            onPicture_(current, planes, pitches);
        else
            current.centre = MeanColour(planes, pitches, w / 4, h / 4, 3 * w / 4, 3 * h / 4);
    });
    VideoFrameReader reader;
    EncodedVideoFrame frame;
    std::vector<uint8_t> chunk(256 * 1024);
    while (!stop_.load()) {
        // While reading is off, POLLIN is not asked for and incoming data piles up at the
        // descriptor, as with a receiver that has stalled.
        pollfd fds[2] = {{fd_, short(reading_.load() ? POLLIN : 0), 0}, {wake_[0], POLLIN, 0}};
        if (poll(fds, 2, 200) <= 0)
            continue;
        if (fds[1].revents) {
            char drained[16];
            // Emptied completely, or poll would return at once on every round. The loop ends
            // because the pipe is non-blocking and read fails when nothing is left.
            while (read(wake_[0], drained, sizeof drained) > 0) {
            }
        }
        if (!reading_.load() || !(fds[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t n = read(fd_, chunk.data(), chunk.size());
        // End of stream and a read error both end the thread; the frames gathered so far stay
        // available.
        if (n <= 0) {
            closed_ = true;
            changed_.notify_all();
            return;
        }
        reader.Feed(chunk.data(), size_t(n));
        // One chunk may complete several frames or none, so the reader is asked until it has no
        // more.
        while (reader.Next(&frame)) {
            current = ProbedFrame{};
            current.keyFrame = frame.keyFrame;
            current.bytes = frame.bytes.size();
            current.presentationTimeUs = frame.presentationTimeUs;
            decoder.Decode(frame.bytes.data(), frame.bytes.size(), frame.presentationTimeUs);
            // Locked only after decoding, so the decoder does not hold up a waiting test. A frame
            // is counted after its hook has run, and also when no picture came out of it.
            std::lock_guard<std::mutex> lock(mutex_);
            frames_.push_back(current);
            changed_.notify_all();
        }
        badHeaders_ = reader.BadHeaders();
    }
}

}  // namespace zr::media::testing
