/*
 * Asks the X server whether a process has put a window on the screen. One connection is opened on
 * construction and kept until destruction; each query walks the direct children of the root window
 * and stops at the first viewable one that carries the process id. Without a connection the answer
 * is false.
 */
#include "tests/e2e/X11WindowWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

bool WindowOfProcess(Display* display, Window window, Atom pidAtom, pid_t pid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success ||
        !data)
        return false;
    // Xlib hands over 32-bit property items as an array of long, even where long has 64 bits, so
    // the value is read as unsigned long and then narrowed.
    const bool match = format == 32 && count == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    XFree(data);
    return match;
}

}  // namespace

X11WindowWatch::X11WindowWatch() : display_(XOpenDisplay(nullptr)) {}

X11WindowWatch::~X11WindowWatch()
{
    if (display_)
        XCloseDisplay(static_cast<Display*>(display_));
}

bool X11WindowWatch::HasViewableWindow(pid_t pid)
{
    auto* display = static_cast<Display*>(display_);
    if (!display)
        return false;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            !attributes.override_redirect)
            found = WindowOfProcess(display, children[i], pidAtom, pid);
    }
    if (children)
        XFree(children);
    return found;
}
