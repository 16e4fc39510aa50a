#pragma once

#include "zrktwinclient/stream/ThumbnailGrabber.h"

#include <memory>

namespace zr::media {
class ScreenCapturer;
}

// Reads the window's own contents through the casting capturer (so a
// window lying over it, the main window included, is not in the picture;
// the screen area only where the display cannot say) and scales them down.
class ScreenThumbnailGrabber : public ThumbnailGrabber {
public:
    ScreenThumbnailGrabber();
    ~ScreenThumbnailGrabber() override;
    QImage Grab(HWND window, const QSize& bounds) override;

private:
    std::unique_ptr<zr::media::ScreenCapturer> capturer_;
    bool opened_ = false;
};
