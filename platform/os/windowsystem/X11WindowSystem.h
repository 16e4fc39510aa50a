#pragma once

#include "platform/os/windowsystem/WindowSystem.h"

#include <memory>
#include <string>

namespace zr::os {

// The window system of an X display ("" for $DISPLAY) over EWMH
// (_NET_CLIENT_LIST_STACKING, _NET_ACTIVE_WINDOW, _NET_WM_STATE,
// _NET_FRAME_EXTENTS). Without a window manager the top-level windows are
// the root's mapped children and bringing to front raises and focuses
// directly. Null when the display cannot be opened (logged).
std::unique_ptr<WindowSystem> OpenX11WindowSystem(const std::string& displayName = std::string());

}  // namespace zr::os
