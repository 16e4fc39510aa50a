#pragma once

#include "platform/os/windowsystem/WindowSystem.h"

// A cast window whose frame reaches beyond the primary screen (left or top
// below 0, right or bottom past the screen's width or height) is moved to
// the screen's top-left corner with its size kept and taken out of the
// topmost band, so that the receiver shows all of it.
void KeepSharedWindowOnScreen(zr::os::WindowSystem& windows, zr::os::WindowId window,
                              const zr::os::WindowRect& frame);
