#include "platform/os/input/X11PrimaryScreen.h"

#include <X11/extensions/Xrandr.h>

namespace zr::os {

WindowRect QueryPrimaryScreen(Display* display)
{
    const int screen = DefaultScreen(display);
    WindowRect primary{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
    int eventBase = 0, errorBase = 0, count = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase))
        return primary;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    if (!monitors)
        return primary;
    for (int i = 0; i < count; ++i) {
        if (i == 0 || monitors[i].primary) {
            primary = {monitors[i].x, monitors[i].y, monitors[i].x + monitors[i].width,
                       monitors[i].y + monitors[i].height};
            if (monitors[i].primary)
                break;
        }
    }
    XRRFreeMonitors(monitors);
    return primary;
}

}  // namespace zr::os
