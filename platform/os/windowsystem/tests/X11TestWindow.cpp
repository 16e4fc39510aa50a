/*
 * Puts a plain window on the display for tests to look at from outside, and drives the pointer and
 * reads the stacking order around it. An X11TestWindow keeps one connection for its whole life,
 * while the free functions open and close a short one per call. Xlib queues requests on the client
 * side, so the painting, resizing and hiding methods finish with XSync, which makes the server
 * process them before a test asks through another connection. Ok() has to hold before those
 * methods are called, as they use the display and window unchecked.
 */
#include "platform/os/windowsystem/tests/X11TestWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace zr::os::testing {
namespace {

Display* D(void* display) { return static_cast<Display*>(display); }

}  // namespace

X11TestWindow::X11TestWindow(int x, int y, int width, int height, uint32_t rgb,
                             const std::string& title)
    : display_(XOpenDisplay(nullptr)) {
    if (!display_)
        return;
    Display* d = D(display_);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = rgb;
    // Border width 0 makes the requested size the outer size: 300 by 200 at (100, 50) ends at
    // (400, 250) when no manager adds a frame.
    window_ = XCreateWindow(d, DefaultRootWindow(d), x, y, unsigned(width), unsigned(height), 0,
                            CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &attributes);
    XStoreName(d, window_, title.c_str());
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    // The length counts bytes, not characters, so a two-byte UTF-8 letter counts twice.
    XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
    // Xlib reads format 32 data as an array of long, even where long has 64 bits; an int here
    // would be read past its end.
    long pid = getpid();
    XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&pid), 1);
    XClassHint hint{const_cast<char*>("testwindow"), const_cast<char*>("TestWindow")};
    XSetClassHint(d, window_, &hint);
    XMapWindow(d, window_);
    // A window manager may intercept the map request and map the window later, so one XSync would
    // not prove that it is up.
    WaitUntil(true);
}

X11TestWindow::~X11TestWindow() {
    if (!display_)
        return;
    if (window_)
        XDestroyWindow(D(display_), window_);
    XCloseDisplay(D(display_));
}

void X11TestWindow::Destroy() {
    XDestroyWindow(D(display_), window_);
    XSync(D(display_), False);
    // Makes Ok() false and Id() 0, and keeps the destructor from destroying the window twice.
    window_ = 0;
}

void X11TestWindow::Resize(int width, int height) {
    XResizeWindow(D(display_), window_, unsigned(width), unsigned(height));
    XSync(D(display_), False);
}

void X11TestWindow::Minimize() {
    // Without a window manager, an unmapped window is what minimised looks like.
    XUnmapWindow(D(display_), window_);
    WaitUntil(false);
}

void X11TestWindow::Iconify() {
    // This only sends a message to the root window. XSync gets it to the server, but the manager
    // acts in its own time, so callers have to poll for the result.
    XIconifyWindow(D(display_), window_, DefaultScreen(D(display_)));
    XSync(D(display_), False);
}

void X11TestWindow::PaintNoise(uint32_t seed) {
    Display* d = D(display_);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, window_, &a))
        return;
    const int screen = DefaultScreen(d);
    // XDestroyImage releases the pixels with free, so they must come from malloc. The buffer holds
    // four bytes per pixel.
    char* pixels = static_cast<char*>(malloc(size_t(a.width) * size_t(a.height) * 4));
    if (!pixels)
        return;
    // The state depends on the seed alone and advances once per pixel, so the same seed and window
    // size repeat the same picture.
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < size_t(a.width) * size_t(a.height) * 4; i += 4) {
        state = state * 1664525u + 1013904223u;
        memcpy(pixels + i, &state, 4);
    }
    XImage* image = XCreateImage(d, DefaultVisual(d, screen), unsigned(DefaultDepth(d, screen)),
                                 ZPixmap, 0, pixels, unsigned(a.width), unsigned(a.height), 32, 0);
    GC gc = XCreateGC(d, window_, 0, nullptr);
    XPutImage(d, window_, gc, image, 0, 0, 0, 0, unsigned(a.width), unsigned(a.height));
    XFreeGC(d, gc);
    XDestroyImage(image);  // frees the pixels
    XSync(d, False);
}

void X11TestWindow::PaintMovingScene(int step, bool wholeAtOnce) {
    Display* d = D(display_);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, window_, &a))
        return;
    // Other clients' requests wait until the ungrab below; a return added in between would leave
    // the server held.
    if (wholeAtOnce)
        XGrabServer(d);
    GC gc = XCreateGC(d, window_, 0, nullptr);
    const unsigned long colours[] = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728,
                                     0x9467bd, 0x8c564b, 0xe377c2, 0x7f7f7f};
    const int bar = 60;
    // Eight bars of 60 pixels repeat every 480, so the shift wraps there without a jump: step 59
    // gives 472, step 60 gives 0 again.
    const int shift = (step * 8) % (bar * 8);
    // Starting one full pattern left of the window keeps the left edge covered: at the largest
    // shift, 472, the first bar begins at -8.
    for (int x = -bar * 8; x < a.width + bar * 8; x += bar) {
        XSetForeground(d, gc, colours[((x + bar * 8) / bar) % 8]);
        XFillRectangle(d, window_, gc, x + shift, 0, unsigned(bar), unsigned(a.height));
    }
    const int box = a.height / 4;
    const int travel = a.width - box;
    // The box goes there and back in 2 * travel pixels. At 640 by 480 the box is 120 and travel
    // 520, so step 50 gives 600, drawn at 1040 - 600 = 440 on the way back. The test on travel
    // also avoids a modulo by zero.
    const int bx = travel > 0 ? (step * 12) % (2 * travel) : 0;
    XSetForeground(d, gc, 0xffffff);
    XFillRectangle(d, window_, gc, bx < travel ? bx : 2 * travel - bx, a.height / 3, unsigned(box),
                   unsigned(box));
    XFreeGC(d, gc);
    if (wholeAtOnce)
        XUngrabServer(d);
    // Also sends the ungrab, which would otherwise sit in the client's queue while the server
    // stays held.
    XSync(d, False);
}

// Polls up to 200 times, 10 ms apart, so for about two seconds. Running out of time is not
// reported; the caller simply goes on.
void X11TestWindow::WaitUntil(bool viewable) {
    for (int i = 0; i < 200; ++i) {
        XSync(D(display_), False);
        XWindowAttributes a;
        if (XGetWindowAttributes(D(display_), window_, &a) && (a.map_state == IsViewable) == viewable)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XSync(D(display_), False);
}

bool WarpPointer(int x, int y) {
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    // With no source window and the root as destination, x and y are absolute root coordinates.
    XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, x, y);
    XSync(d, False);
    XCloseDisplay(d);
    return true;
}

bool WindowManagerRunning() {
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A missing property still returns Success, with no items, so the count has to be checked as
    // well.
    const bool running =
        XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False),
                           0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        count == 1;
    if (data)
        XFree(data);
    XCloseDisplay(d);
    return running;
}

bool QueryPointer(int* x, int* y) {
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    Window root = None, child = None;
    int wx = 0, wy = 0;
    unsigned int mask = 0;
    // The root coordinates go straight to the caller; the window-relative ones are dropped. When
    // no display opens, x and y stay untouched.
    const bool ok = XQueryPointer(d, DefaultRootWindow(d), &root, &child, x, y, &wx, &wy, &mask);
    XCloseDisplay(d);
    return ok;
}


std::vector<int> StackingPlaces(const std::vector<uint32_t>& windows) {
    std::vector<int> places(windows.size(), -1);
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return places;
    const Window root = DefaultRootWindow(d);
    Window rootReturn = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    // XQueryTree lists children bottom-most first, so the index in this one snapshot is the place
    // returned.
    if (XQueryTree(d, root, &rootReturn, &parent, &children, &count)) {
        for (size_t i = 0; i < windows.size(); ++i) {
            // Up to the root's child that holds the window.
            Window window = windows[i];
            // For a framed window the climb goes from client to frame and stops there, as the
            // frame's parent is the root; with root children A, frame, B the place is 1. The root
            // itself has no parent, so it ends as None and keeps -1.
            while (window != None) {
                Window* inner = nullptr;
                unsigned int innerCount = 0;
                if (!XQueryTree(d, window, &rootReturn, &parent, &inner, &innerCount))
                    break;
                if (inner)
                    XFree(inner);
                if (parent == root)
                    break;
                window = parent;
            }
            for (unsigned int place = 0; window != None && place < count; ++place)
                if (children[place] == window)
                    places[i] = int(place);
        }
        if (children)
            XFree(children);
    }
    XCloseDisplay(d);
    return places;
}

}  // namespace zr::os::testing
