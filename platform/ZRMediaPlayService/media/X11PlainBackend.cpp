// The plain x11 capture backend, built without Composite and Damage: a
// window is read from the screen at its frame, with whatever covers it,
// and every frame is read.
#include "platform/ZRMediaPlayService/media/X11Capturers.h"

#include "platform/logging/Logger.h"

namespace zr::media {

std::unique_ptr<ScreenCapturer> MakeX11Capturer(Display* display, const CaptureOptions& options) {
    if (options.windowContents)
        ZRLOG(1, "CreateScreenCapturer")
            << "This build's capture backend reads a cast window from the screen, with whatever covers it";
    return MakeX11ScreenAreaCapturer(display, options.sharedMemory, nullptr);
}

}  // namespace zr::media
