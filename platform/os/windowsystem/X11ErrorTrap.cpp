/*
 * Collects X errors per thread while a trap is alive and logs them otherwise. Traps nest: only the
 * outermost one clears the record, so an inner trap also reports an error that an outer one has
 * already caught.
 */
#include "platform/os/windowsystem/X11ErrorTrap.h"

#include "platform/logging/Logger.h"

namespace zr::os {
namespace {

thread_local int t_trapDepth = 0;
thread_local int t_firstError = 0;

int RecordError(Display* display, XErrorEvent* event) {
    if (t_trapDepth > 0) {
        if (t_firstError == 0)
            t_firstError = event->error_code;
        // Xlib ignores the value returned; coming back at all is what keeps the process alive.
        return 0;
    }
    char text[128] = {0};
    XGetErrorText(display, event->error_code, text, sizeof text);
    ZRLOG(2, "X11ErrorTrap::RecordError")
        << "X request " << int(event->request_code) << "." << int(event->minor_code)
        << " failed: " << text;
    return 0;
}

}  // namespace

X11ErrorTrap::X11ErrorTrap(Display* display) : display_(display) {
    // Installed on every trap: a handler someone set later would otherwise
    // end the process on the next vanished window.
    XSetErrorHandler(RecordError);
    if (t_trapDepth++ == 0)
        t_firstError = 0;
}

X11ErrorTrap::~X11ErrorTrap() {
    // Brings in outstanding errors while the depth still counts them; later they would be logged
    // instead.
    if (!answered_)
        XSync(display_, False);
    --t_trapDepth;
}

int X11ErrorTrap::ErrorCode() {
    XSync(display_, False);
    return t_firstError;
}

int X11ErrorTrap::ErrorCodeAfterReply() {
    answered_ = true;
    return t_firstError;
}

}  // namespace zr::os
