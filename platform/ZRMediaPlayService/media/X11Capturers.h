#pragma once

// The X11 backends behind CreateScreenCapturer; for the factory and the
// backends only. Which one a build has is chosen in
// cmake/PlatformBackends.cmake (ZR_SCREEN_CAPTURE_BACKEND).
#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"
#include "platform/ZRMediaPlayService/media/X11ReadWatch.h"

#include <X11/Xlib.h>

#include <memory>

namespace zr::media {

// The capturer the build's backend and the options allow, on `display`,
// which it takes over.
std::unique_ptr<ScreenCapturer> MakeX11Capturer(Display* display, const CaptureOptions& options);

// Reads the screen: a window is the screen area at its frame, with what
// covers it. Takes the display over; `watch` (null: every area counts as
// changed) is its own and goes before the display is closed.
std::unique_ptr<ScreenCapturer> MakeX11ScreenAreaCapturer(Display* display, bool sharedMemory,
                                                          std::unique_ptr<X11ReadWatch> watch);
// Reads a window's own contents through the Composite extension (the
// window redirected automatically, its pixmap named and read), so windows
// lying over it are not in the picture; the desktop as the screen-area
// backend does. Null when the server lacks Composite 0.2 (the display is
// then left open for the caller). Takes the display over otherwise. Only
// in the x11-composite backend.
std::unique_ptr<ScreenCapturer> MakeX11CompositeCapturer(Display* display, bool sharedMemory);

}  // namespace zr::media
