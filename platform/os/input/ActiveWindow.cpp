/*
 * Asks the X server for the active window, its class, bounds and full-screen state, over a
 * connection opened and closed within each query. The window id comes from a root window property,
 * and the other reads follow only if that window still answers. Xlib's error handler is swapped
 * for the whole query, as the window can vanish between two calls.
 */
#include "platform/os/input/ActiveWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zr::os {

namespace {

Window ActiveWindowOf(Display* display)
{
    // True means "only if it exists": None comes back when no client has made this atom on the
    // server, so the property can't be set either.
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", True);
    if (active == None)
        return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window window = 0;
    // Xlib hands out format 32 items as unsigned long, 8 bytes each on 64-bit Linux, hence the
    // cast.
    if (XGetWindowProperty(display, DefaultRootWindow(display), active, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        window = static_cast<Window>(reinterpret_cast<unsigned long*>(data)[0]);
    // Outside the check above, since Xlib can allocate `data` even for an empty property.
    if (data)
        XFree(data);
    return window;
}

bool HasFullScreenState(Display* display, Window window)
{
    const Atom state = XInternAtom(display, "_NET_WM_STATE", True);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (state == None || fullScreen == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto* atoms = reinterpret_cast<unsigned long*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            found = atoms[i] == fullScreen;
    }
    if (data)
        XFree(data);
    return found;
}

// Xlib's default handler would end the process on an error such as BadWindow.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

ActiveWindowInfo QueryActiveWindow()
{
    ActiveWindowInfo info;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return info;
    // The window may be gone between the lookup and the reads.
    XErrorHandler previous = XSetErrorHandler(IgnoreErrors);
    const Window window = ActiveWindowOf(display);
    XWindowAttributes attributes;
    if (window != 0 && XGetWindowAttributes(display, window, &attributes)) {
        info.found = true;
        info.fullScreen = HasFullScreenState(display, window);
        XClassHint hint{};
        if (XGetClassHint(display, window, &hint)) {
            info.windowClass = std::string(hint.res_name ? hint.res_name : "") + "." +
                               (hint.res_class ? hint.res_class : "");
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        int x = 0, y = 0;
        Window child = 0;
        // The attributes' own x and y are relative to the parent, often a window manager's frame,
        // so the corner is translated to root coordinates.
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        // Right and bottom lie just past the window: 800x600 at (100, 50) gives {100, 50, 900,
        // 650}.
        info.bounds = {x, y, x + attributes.width, y + attributes.height};
    }
    // Waits for outstanding replies, so that a late error still meets IgnoreErrors before the old
    // handler returns.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return info;
}

}  // namespace zr::os
