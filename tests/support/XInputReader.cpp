/*
 * Opens a focused full-screen X window and collects the key and button events that the server
 * delivers to it. Open must succeed before InputEvents, Drain or PointerAt, which use the display
 * without a check.
 */
#include "tests/support/XInputReader.h"

#include <poll.h>

#include <chrono>

namespace zr::test {

XInputReader::~XInputReader()
{
    if (display_) {
        XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
}

bool XInputReader::Open()
{
    display_ = XOpenDisplay(nullptr);
    if (!display_)
        return false;
    const int screen = DefaultScreen(display_);
    width_ = DisplayWidth(display_, screen);
    height_ = DisplayHeight(display_, screen);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, width_, height_, 0, 0, 0);
    XSelectInput(display_, window_,
                 ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask | ExposureMask |
                     StructureNotifyMask);
    XMapRaised(display_, window_);
    XSync(display_, False);
    XEvent event;
    // Focus can be set only on a viewable window; X answers BadMatch otherwise. So the map is
    // awaited first, and events before it are dropped.
    do {
        XNextEvent(display_, &event);
    } while (event.type != MapNotify);
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
    return true;
}

std::vector<XEvent> XInputReader::InputEvents(int ms)
{
    std::vector<XEvent> events;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        // Emptied before the poll, because events Xlib has already read into its queue no longer
        // make the socket readable.
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == ButtonPress || event.type == ButtonRelease || event.type == KeyPress ||
                event.type == KeyRelease)
                events.push_back(event);
        }
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        // Wakes after at most 20 ms, so the deadline is checked even when no input comes.
        poll(&fd, 1, 20);
    }
    return events;
}

void XInputReader::PointerAt(int& x, int& y)
{
    ::Window root, child;
    int windowX, windowY;
    unsigned mask;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &windowX, &windowY, &mask);
}

}  // namespace zr::test
