#pragma once

#include "platform/os/windowsystem/WindowSystem.h"

#include <memory>

// The other programs' windows as the stream views see them: the process's
// shared window system of the X display, null while there is none (the
// views then treat every shared window as gone). Tests put in a recording
// one. GUI thread.
std::shared_ptr<zr::os::WindowSystem> DesktopWindows();
void SetDesktopWindows(std::shared_ptr<zr::os::WindowSystem> windows);
