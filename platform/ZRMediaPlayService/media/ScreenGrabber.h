#pragma once

#include "platform/ZRMediaPlayService/media/CaptureAreaResolver.h"
#include "platform/ZRMediaPlayService/media/CaptureTarget.h"
#include "platform/ZRMediaPlayService/media/FrameConverter.h"
#include "platform/ZRMediaPlayService/media/I420Frame.h"
#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"

#include <cstdint>
#include <memory>

namespace zr::media {

enum class GrabStatus {
    Grabbed,
    SourceUnavailable,  // see the area result
    CaptureRetry,       // this picture failed; the next may work
    CaptureFailed,      // no picture will come
    Unchanged,          // nothing changed since the last picture: none taken
};

// The first half of casting, on one thread: find the target's area, grab
// it and convert it to I420 at the output size.
class ScreenGrabber {
public:
    ScreenGrabber(std::shared_ptr<zr::os::WindowSystem> windows,
                  std::unique_ptr<ScreenCapturer> capturer, int converterThreads);

    void SetTarget(const CaptureTarget& target) {
        target_ = target;
        fresh_ = false;
    }
    // 0: the captured size.
    void SetMaxHeight(int maxHeight) {
        maxHeight_ = maxHeight;
        fresh_ = false;
    }

    // `capturedAtUs` is the steady clock's time of the grab in microseconds.
    // With `onlyWhenChanged`, nothing is captured or converted (Unchanged)
    // while the last picture still shows what the source shows.
    GrabStatus Grab(I420Frame* picture, int64_t* capturedAtUs, AreaResult* area,
                    bool onlyWhenChanged = false);
    // The desktop area of the last grabbed picture.
    const zr::os::WindowRect& LastArea() const { return lastArea_; }

private:
    CaptureAreaResolver resolver_;
    std::unique_ptr<ScreenCapturer> capturer_;
    FrameConverter converter_;
    CaptureTarget target_;
    int maxHeight_ = 0;
    zr::os::WindowRect lastArea_;
    bool fresh_ = false;  // a picture of this target and size was taken
};

}  // namespace zr::media
