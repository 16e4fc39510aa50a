#pragma once

// The X11 backends behind CreateScreenCapturer; for the factory only.
#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"

#include <X11/Xlib.h>

#include <memory>

namespace zr::media {

// Reads the screen: a window is the screen area at its frame, with what
// covers it. Takes the display over.
std::unique_ptr<ScreenCapturer> MakeX11ScreenAreaCapturer(Display* display, bool sharedMemory);
// Reads a window's own contents through the Composite extension (the
// window redirected automatically, its pixmap named and read), so windows
// lying over it are not in the picture; the desktop as the screen-area
// backend does. Null when the server lacks Composite 0.2 (the display is
// then left open for the caller). Takes the display over otherwise.
std::unique_ptr<ScreenCapturer> MakeX11CompositeCapturer(Display* display, bool sharedMemory);

}  // namespace zr::media
