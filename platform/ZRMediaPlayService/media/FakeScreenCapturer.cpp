/*
 * Fills a buffer of its own with one solid colour and hands out a picture that points into it, so
 * the pixels last only until the next grab that makes a picture. Each grab first uses up one
 * scripted result, if there is one, and stops there unless it is Ok.
 */
#include "platform/ZRMediaPlayService/media/FakeScreenCapturer.h"

namespace zr::media {

void FakeScreenCapturer::Script(std::vector<CaptureResult> results) {
    std::lock_guard<std::mutex> lock(mutex_);
    script_.assign(results.begin(), results.end());
}

int FakeScreenCapturer::Grabs() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return grabs_;
}

CaptureResult FakeScreenCapturer::CaptureArea(const zr::os::WindowRect& area, BgraImage* image) {
    {
        // The lock covers the counter and the script only; pixels_ is used by the grabbing thread
        // alone.
        std::lock_guard<std::mutex> lock(mutex_);
        ++grabs_;
        if (!script_.empty()) {
            const CaptureResult next = script_.front();
            script_.pop_front();
            if (next != CaptureResult::Ok)
                return next;
        }
    }
    if (area.IsEmpty())
        return CaptureResult::Retry;
    const int width = area.Width(), height = area.Height();
    pixels_.resize(size_t(width) * size_t(height) * 4);
    // The colour is 0xRRGGBB and goes out blue first: the default 0x336699 becomes the bytes 99,
    // 66, 33, ff.
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = uint8_t(rgb_);
        pixels_[i + 1] = uint8_t(rgb_ >> 8);
        pixels_[i + 2] = uint8_t(rgb_ >> 16);
        pixels_[i + 3] = 0xff;
    }
    image->pixels = pixels_.data();
    image->width = width;
    image->height = height;
    image->stride = width * 4;
    return CaptureResult::Ok;
}

CaptureResult FakeScreenCapturer::CaptureWindow(zr::os::WindowId, const zr::os::WindowRect& frame,
                                                BgraImage* image) {
    return CaptureArea(frame, image);
}

}  // namespace zr::media
