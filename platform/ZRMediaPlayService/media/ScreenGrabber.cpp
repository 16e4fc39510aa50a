/*
 * Produces one I420 picture per call: the target is resolved to a desktop rectangle, captured
 * there, and scaled and converted to the output size. Between calls it remembers the last area and
 * whether a picture of the current target and size exists, which lets a caller skip work while
 * nothing moves.
 */
#include "platform/ZRMediaPlayService/media/ScreenGrabber.h"

#include "platform/ZRMediaPlayService/media/OutputSize.h"

#include <chrono>

namespace zr::media {

ScreenGrabber::ScreenGrabber(std::shared_ptr<zr::os::WindowSystem> windows,
                             std::unique_ptr<ScreenCapturer> capturer, int converterThreads)
    : resolver_(std::move(windows)), capturer_(std::move(capturer)), converter_(converterThreads) {}

GrabStatus ScreenGrabber::Grab(I420Frame* picture, int64_t* capturedAtUs, AreaResult* area,
                               bool onlyWhenChanged) {
    zr::os::WindowRect rect;
    *area = resolver_.Resolve(target_, &rect);
    if (*area != AreaResult::Ok)
        return GrabStatus::SourceUnavailable;
    // Unchanged needs a picture already converted for this target and height, the same rectangle,
    // and a capturer that reports no change. A window that only moved is therefore captured again.
    if (onlyWhenChanged && fresh_ && rect == lastArea_ && capturer_ && !capturer_->MayHaveChanged())
        return GrabStatus::Unchanged;
    *capturedAtUs = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    // The image belongs to the capturer and lasts until its next call, so it is converted before
    // this method returns.
    BgraImage image;
    if (!capturer_)
        return GrabStatus::CaptureFailed;
    // A window is read from its own contents where the backend can, so
    // what lies over it stays off the receiver's screen.
    const CaptureResult result = target_.kind == CaptureTarget::Kind::Window
                                     ? capturer_->CaptureWindow(target_.window, rect, &image)
                                     : capturer_->CaptureArea(rect, &image);
    if (result == CaptureResult::Retry)
        return GrabStatus::CaptureRetry;
    if (result != CaptureResult::Ok)
        return GrabStatus::CaptureFailed;
    lastArea_ = rect;
    const PictureSize size = OutputSizeFor(image.width, image.height, maxHeight_);
    // A failed conversion clears the flag, so the next call captures again even if the screen
    // stands still.
    fresh_ = converter_.Convert(image, size.width, size.height, picture);
    return fresh_ ? GrabStatus::Grabbed : GrabStatus::CaptureFailed;
}

}  // namespace zr::media
