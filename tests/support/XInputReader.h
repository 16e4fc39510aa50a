#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace zr::test {

// Reads back injected input: a plain X window that covers the default
// screen and holds the focus, so every key and button lands on it. For
// tests under their own X server (there is no window manager).
class XInputReader {
public:
    XInputReader() = default;
    ~XInputReader();
    XInputReader(const XInputReader&) = delete;
    XInputReader& operator=(const XInputReader&) = delete;

    // Opens the display of $DISPLAY and shows the window; false without one.
    bool Open();

    // The key and button events that reach the window within `ms`.
    std::vector<XEvent> InputEvents(int ms);
    // Drops what has come so far.
    void Drain() { (void)InputEvents(100); }
    // Where the pointer is on the root window.
    void PointerAt(int& x, int& y);

    ::Display* Display() const { return display_; }
    ::Window Window() const { return window_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    ::Display* display_ = nullptr;
    ::Window window_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace zr::test
