#pragma once

#include "platform/os/windowsystem/WindowSystem.h"

#include <memory>

namespace ZRUtils {

// The process's window system of the X display, opened on first use and
// shared by the helpers that read the desktop (slide-show detection,
// full-screen notices, the screens). Null while there is no display; a
// later call tries again.
std::shared_ptr<zr::os::WindowSystem> DesktopWindowSystem();

}  // namespace ZRUtils
