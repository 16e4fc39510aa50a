#pragma once

#include "platform/os/windowsystem/WindowRect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zr::os {

// A window id on the display, as WindowCaptureinfo::hwnd carries it.
using WindowId = uint32_t;

struct WindowInfo {
    WindowId id = 0;
    std::string title;      // UTF-8
    std::string className;  // the class part of WM_CLASS
    int32_t processId = 0;  // 0 when the window does not say
    WindowRect bounds;      // the frame (decorations included), desktop pixels
    bool minimized = false;
    bool fullScreen = false;
    bool topmost = false;  // kept above the others
};

struct MonitorInfo {
    WindowRect bounds;
    bool primary = false;
};

// Other programs' top-level windows, the stand-in for IsWindow,
// SwitchToThisWindow, SetWindowPos and the window rectangle and title
// queries. X11WindowSystem drives the display through EWMH; tests use
// RecordingWindowSystem. Implementations are safe to call from any thread.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Application windows, the front-most first.
    virtual std::vector<WindowInfo> ListWindows() = 0;
    virtual bool IsWindow(WindowId window) = 0;
    // False when the window is gone.
    virtual bool Describe(WindowId window, WindowInfo* info) = 0;
    // 0 when no window is active.
    virtual WindowId ActiveWindow() = 0;
    // Raises and activates the window (restoring it when minimised).
    virtual bool BringToFront(WindowId window) = 0;
    // Keeps the window above the others, or lets it go back among them.
    // False when the window is gone or nothing on the display keeps
    // windows above.
    virtual bool SetTopmost(WindowId window, bool topmost) = 0;
    // Moves the window's frame to (x, y) on the desktop, keeping its size.
    // False when the window is gone.
    virtual bool MoveWindow(WindowId window, int x, int y) = 0;
    // The whole desktop: every monitor's area together.
    virtual WindowRect DesktopBounds() = 0;
    // The monitors, the primary one marked; the whole desktop as one
    // primary monitor when the display cannot say.
    virtual std::vector<MonitorInfo> Monitors() = 0;
};

}  // namespace zr::os
