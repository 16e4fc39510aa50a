// The x11-composite capture backend: a window from its own contents when
// wanted and the server has Composite, the screen otherwise; either way a
// still area is not read again (Damage).
#include "platform/ZRMediaPlayService/media/X11Capturers.h"

#include "platform/ZRMediaPlayService/media/X11ChangeWatch.h"
#include "platform/logging/Logger.h"

namespace zr::media {

std::unique_ptr<ScreenCapturer> MakeX11Capturer(Display* display, const CaptureOptions& options) {
    if (options.windowContents) {
        if (auto composite = MakeX11CompositeCapturer(display, options.sharedMemory))
            return composite;
        ZRLOG(2, "CreateScreenCapturer")
            << "The X server has no Composite extension: a cast window is read from the screen, "
               "with whatever covers it";
    }
    return MakeX11ScreenAreaCapturer(display, options.sharedMemory, std::make_unique<X11ChangeWatch>(display));
}

}  // namespace zr::media
