/*
 * Compares a window's frame with the primary monitor, taking that monitor's corner as 0,0, and
 * repositions the window if it sticks out.
 */
#include "zrktwinclient/stream/SharedWindowPlacement.h"

namespace {

// The primary screen's resolution.
void ScreenResolution(zr::os::WindowSystem& windows, int& width, int& height)
{
    // With no primary monitor both stay 0, and a frame with a positive right or bottom then counts
    // as off-screen.
    width = 0;
    height = 0;
    for (const auto& monitor : windows.Monitors()) {
        if (monitor.primary) {
            width = monitor.bounds.Width();
            height = monitor.bounds.Height();
            return;
        }
    }
}

}  // namespace

void KeepSharedWindowOnScreen(zr::os::WindowSystem& windows, zr::os::WindowId window,
                              const zr::os::WindowRect& frame)
{
    int width = 0;
    int height = 0;
    ScreenResolution(windows, width, height);
    // Touching the edge is allowed: on a width of 1920, a right of 1920 stays and 1921 is moved.
    if (frame.left >= 0 && frame.top >= 0 && frame.right <= width && frame.bottom <= height)
        return;
    windows.SetTopmost(window, false);
    windows.MoveWindow(window, 0, 0);
}
