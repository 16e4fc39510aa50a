#pragma once

#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace zr::media {

// A capturer without a display, for the pipeline's tests: every picture
// is one colour at the asked size (a window's at its frame), and the
// results of the next grabs can be scripted. Safe to script from another
// thread than the one grabbing.
class FakeScreenCapturer : public ScreenCapturer {
public:
    explicit FakeScreenCapturer(uint32_t rgb = 0x336699) : rgb_(rgb) {}

    // The next grabs answer these results, in order, then Ok again.
    void Script(std::vector<CaptureResult> results);
    int Grabs() const;

    CaptureResult CaptureArea(const zr::os::WindowRect& area, BgraImage* image) override;
    CaptureResult CaptureWindow(zr::os::WindowId window, const zr::os::WindowRect& frame,
                                BgraImage* image) override;
    bool ReadsWindowContents() const override { return true; }

private:
    mutable std::mutex mutex_;
    std::deque<CaptureResult> script_;
    int grabs_ = 0;
    uint32_t rgb_;
    std::vector<uint8_t> pixels_;
};

}  // namespace zr::media
