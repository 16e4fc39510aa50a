#pragma once

#include "platform/ZRMediaPlayService/media/BgraImage.h"
#include "platform/os/windowsystem/WindowRect.h"
#include "platform/os/windowsystem/WindowSystem.h"

#include <memory>
#include <string>

namespace zr::media {

// What one grab came to.
enum class CaptureResult {
    Ok,
    // This picture could not be taken (the window changed or went away
    // under the grab, the server refused once): the next one may work.
    Retry,
    // This capturer cannot take pictures at all (the display's pixels are
    // not 32-bit BGRX, no display): retrying is no use.
    Failed,
};

const char* Describe(CaptureResult result);

// Takes pictures of the desktop and of single windows. One capturer
// belongs to one thread; an image stays valid until its next call.
class ScreenCapturer {
public:
    virtual ~ScreenCapturer() = default;

    // Grabs `area` (desktop pixels, inside the desktop) with the mouse
    // pointer drawn in: whatever the screen shows there.
    virtual CaptureResult CaptureArea(const zr::os::WindowRect& area, BgraImage* image) = 0;
    // Grabs one window with the pointer drawn in. `frame` is where the
    // window system says the window lies on the desktop. A backend that
    // reads the window's own contents leaves out whatever covers it; one
    // that cannot reads the screen at `frame` (ReadsWindowContents false).
    virtual CaptureResult CaptureWindow(zr::os::WindowId window, const zr::os::WindowRect& frame,
                                        BgraImage* image) = 0;
    virtual bool ReadsWindowContents() const = 0;
    // Whether what the last capture read may look different now (pixels
    // drawn there, the pointer moved over it or changed its shape). True
    // when the backend cannot tell.
    virtual bool MayHaveChanged() { return true; }
};

struct CaptureOptions {
    std::string displayName;     // "" for $DISPLAY
    bool sharedMemory = true;    // XShm when the server offers it
    bool windowContents = true;  // windows from their own contents (Composite) when the server can
};

// The capturer the build's backend, the options and the display allow. The
// x11-composite backend (the default) reads a window through Composite
// when window contents are wanted and the server has the extension, else
// the screen area (the fallback is logged); the plain x11 backend always
// reads the screen area. Null when the display cannot be opened (logged).
std::unique_ptr<ScreenCapturer> CreateScreenCapturer(const CaptureOptions& options = CaptureOptions());

}  // namespace zr::media
