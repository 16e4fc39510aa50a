#pragma once

#include <cstdint>
#include <string>
#include <vector>

// For tests that run under Xvfb: a plain X window of one colour, on a
// connection of its own. X11 stays in X11TestWindow.cpp (its macros clash
// with GoogleTest's and Qt's names).
namespace zr::os::testing {

class X11TestWindow {
public:
    // `rgb` is 0xRRGGBB; the window is mapped and painted on return.
    X11TestWindow(int x, int y, int width, int height, uint32_t rgb, const std::string& title);
    ~X11TestWindow();
    X11TestWindow(const X11TestWindow&) = delete;
    X11TestWindow& operator=(const X11TestWindow&) = delete;

    bool Ok() const { return display_ && window_; }
    uint32_t Id() const { return uint32_t(window_); }

    void Destroy();
    void Resize(int width, int height);
    void Minimize();
    // Asks the window manager to minimise the window (XIconifyWindow).
    void Iconify();
    // Fills the window with new random pixels (a picture the encoder cannot
    // squeeze); call from one thread at a time.
    void PaintNoise(uint32_t seed);
    // Draws picture number `step` of a moving scene: bars that scroll and
    // a box that travels, as a video or an animated slide would. With
    // `wholeAtOnce` the server is held while it draws, so a capture sees
    // the last picture or this one, never a part of each.
    void PaintMovingScene(int step, bool wholeAtOnce = false);

private:
    void WaitUntil(bool viewable);

    void* display_;
    unsigned long window_ = 0;
};

// Moves the X pointer and reads it back (XQueryPointer); for the tests of
// what draws or injects the pointer.
bool WarpPointer(int x, int y);
// Whether an EWMH window manager runs on the display (_NET_SUPPORTING_WM_CHECK).
bool WindowManagerRunning();
bool QueryPointer(int* x, int* y);
// Where each window stands in the root's stacking order (XQueryTree), the
// bottom-most 0; a window a manager has framed stands where its frame
// does. -1 for a window that is not on the display.
std::vector<int> StackingPlaces(const std::vector<uint32_t>& windows);

}  // namespace zr::os::testing
