#pragma once

#include "platform/os/input/ScreenLayout.h"

#include <string>

namespace zr::os {

// What the window manager says of the window in front (EWMH
// _NET_ACTIVE_WINDOW): whether it is full screen (_NET_WM_STATE_FULLSCREEN),
// its WM_CLASS (instance and class joined by a dot) and its rectangle on
// the desktop.
struct ActiveWindowInfo {
    bool found = false;
    bool fullScreen = false;
    std::string windowClass;
    ScreenRect bounds;
};

// Opens the display for one query; not found when there is no display or
// no active window.
ActiveWindowInfo QueryActiveWindow();

}  // namespace zr::os
