#pragma once

#include "platform/ZRMediaPlayService/media/BgraImage.h"
#include "platform/os/windowsystem/WindowRect.h"

#include <memory>
#include <string>

namespace zr::media {

// Takes pictures of a rectangle of the desktop. One capturer belongs to
// one thread.
class ScreenCapturer {
public:
    virtual ~ScreenCapturer() = default;

    // Grabs `area` (desktop pixels, inside the desktop) with the mouse
    // pointer drawn in. The image stays valid until the next call. False
    // (logged) when the display refuses.
    virtual bool Capture(const zr::os::WindowRect& area, BgraImage* image) = 0;
};

// A capturer of an X display ("" for $DISPLAY): XShm when the server
// shares memory with us (and `sharedMemory` allows it), XGetImage
// otherwise; the pointer from XFixes. Null when the display cannot be
// opened (logged).
std::unique_ptr<ScreenCapturer> OpenX11ScreenCapturer(const std::string& displayName = std::string(),
                                                      bool sharedMemory = true);

}  // namespace zr::media
