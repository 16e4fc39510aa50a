#pragma once

// Internal to zr_os_input: the primary screen of an open display. Included
// only by .cpp files so that Xlib's macros stay out of Qt code.
#include "platform/os/windowsystem/WindowRect.h"

#include <X11/Xlib.h>

namespace zr::os {

// The primary XRandR monitor (else the first one, else the root window).
WindowRect QueryPrimaryScreen(Display* display);

}  // namespace zr::os
