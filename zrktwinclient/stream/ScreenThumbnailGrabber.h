#pragma once

#include "zrktwinclient/stream/ThumbnailGrabber.h"

// Reads the window's pixels from the display (QScreen::grabWindow, which on
// X11 reads the window's image from the server) and scales them down.
class ScreenThumbnailGrabber : public ThumbnailGrabber {
public:
    QImage Grab(HWND window, const QSize& bounds) override;
};
