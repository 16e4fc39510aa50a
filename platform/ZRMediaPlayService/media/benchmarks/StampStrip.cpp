/*
 * Shows the current time as a block pattern in a window at the top of the screen. The constructor
 * sets up the X objects and draws once, then hands the connection to the thread, whose Run loop
 * calls Draw about every millisecond while running_ is set. Draw builds the pattern in a pixmap
 * and copies it to the window. No lock guards the connection, so only one thread may use it at a
 * time.
 */
#include "platform/ZRMediaPlayService/media/benchmarks/StampStrip.h"

#include "platform/ZRMediaPlayService/media/benchmarks/PictureStamp.h"

#include <X11/Xlib.h>

#include <chrono>
#include <vector>

namespace zr::media::bench {
namespace {

Display* D(void* display) { return static_cast<Display*>(display); }

}  // namespace

StampStrip::StampStrip(int screenWidth) : width_(screenWidth) {
    Display* d = XOpenDisplay(nullptr);
    // Without a display window_ stays 0, so Ok() is false, and no thread starts.
    if (!d)
        return;
    display_ = d;
    XSetWindowAttributes attributes{};
    attributes.background_pixel = 0x808080;
    // Keeps a window manager from placing or framing the window, which would shift the stamp from
    // the corner where ReadStamp looks.
    attributes.override_redirect = True;
    window_ = XCreateWindow(d, DefaultRootWindow(d), 0, 0, unsigned(width_), kStampHeight, 0,
                            CopyFromParent, InputOutput, CopyFromParent,
                            CWBackPixel | CWOverrideRedirect, &attributes);
    XStoreName(d, window_, "Picture stamp");
    pixmap_ = XCreatePixmap(d, window_, kStampWidth, kStampHeight,
                            unsigned(DefaultDepth(d, DefaultScreen(d))));
    gc_ = XCreateGC(d, pixmap_, 0, nullptr);
    XMapRaised(d, window_);
    XSync(d, False);
    Draw(uint32_t(MonotonicUs()));
    thread_ = std::thread(&StampStrip::Run, this);
}

StampStrip::~StampStrip() {
    // The thread must be joined before the X objects go, as Draw may still be using them.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (!display_)
        return;
    Display* d = D(display_);
    XFreeGC(d, static_cast<GC>(gc_));
    XFreePixmap(d, pixmap_);
    XDestroyWindow(d, window_);
    XCloseDisplay(d);
}

void StampStrip::Run() {
    auto next = std::chrono::steady_clock::now();
    while (!stop_.load()) {
        next += std::chrono::milliseconds(1);
        std::this_thread::sleep_until(next);
        // After a late wake-up the schedule restarts from now, so missed ticks are not made up in
        // a burst.
        if (next < std::chrono::steady_clock::now())
            next = std::chrono::steady_clock::now();
        if (running_.load())
            Draw(uint32_t(MonotonicUs()));
    }
}

void StampStrip::Draw(uint32_t value) {
    Display* d = D(display_);
    GC gc = static_cast<GC>(gc_);
    // The second row is the complement of the first, so each list gets exactly 32 blocks and
    // together they repaint the whole pixmap.
    std::vector<XRectangle> white, black;
    for (int row = 0; row < kStampRows; ++row)
        for (int column = 0; column < kStampColumns; ++column) {
            const XRectangle block{short(column * kStampBlock), short(row * kStampBlock),
                                   kStampBlock, kStampBlock};
            (StampBit(value, row, column) ? white : black).push_back(block);
        }
    XSetForeground(d, gc, 0xffffff);
    XFillRectangles(d, pixmap_, gc, white.data(), int(white.size()));
    XSetForeground(d, gc, 0x000000);
    XFillRectangles(d, pixmap_, gc, black.data(), int(black.size()));
    // One request puts the whole stamp on the screen.
    XCopyArea(d, pixmap_, window_, gc, 0, 0, kStampWidth, kStampHeight, 0, 0);
    // Waits until the server has handled the requests, so stamps cannot queue up and appear late.
    XSync(d, False);
}

}  // namespace zr::media::bench
