#pragma once

#include "platform/ZRMediaPlayService/media/tests/VideoStreamProbe.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The media side of the test receiver: it decodes the cast pictures and
// keeps what it saw of each (size, key frame, colour of the middle),
// serves a synthetic picture of its own screen for the reverse view, and
// sends touches back. Every Serve call runs on a connection thread of the
// receiver and returns when the connection ends or `stopping` says so.
class ReceiverMedia {
public:
    using Stopping = std::function<bool()>;

    void ServePictures(int connection, const Stopping& stopping);
    // Sees every decoded picture of the connections that start after it
    // is set (on their reading threads).
    void SetPictureHook(zr::media::testing::VideoStreamProbe::PictureHook hook);
    // The latest picture connection's record; null before the first.
    std::shared_ptr<zr::media::testing::VideoStreamProbe> Pictures() const;
    // Waits for a picture connection; null after the timeout.
    std::shared_ptr<zr::media::testing::VideoStreamProbe> WaitForPictures(int timeoutMs) const;

    // Frames of width x height, `framesPerSecond` a second (1 to 240),
    // whose colour changes every ten frames, with a block that moves along
    // the top eighth and never reaches the middle. With `corrupt`, a frame
    // with a broken header and a frame of bytes that are not H.264 go
    // between the good ones now and then.
    void ServeReverseScreen(int connection, int width, int height, int framesPerSecond, bool corrupt,
                            const Stopping& stopping);
    // Checksums of the good frames sent so far, as a decoder sees them
    // (see zr::media::testing::PlaneChecksum).
    std::vector<uint64_t> ReverseChecksums() const;

    void ServeTouchBack(int connection, const Stopping& stopping);
    // Waits until a touch-back connection stands.
    bool WaitForTouchBack(int timeoutMs) const;
    // A touch on the cast picture (SDK_Control::TouchMessage): action 0
    // down, 1 up, 2 move; false while no touch-back connection stands.
    bool SendTouch(int action, int x, int y);

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::shared_ptr<zr::media::testing::VideoStreamProbe> pictures_;
    zr::media::testing::VideoStreamProbe::PictureHook pictureHook_;
    std::vector<uint64_t> reverseChecksums_;
    int touchConnection_ = -1;
};
