#pragma once

// Internal to zr_os_input: the XRandR query on an open display. Included
// only by .cpp files so that Xlib's macros stay out of Qt code.
#include "platform/os/input/ScreenLayout.h"

#include <X11/Xlib.h>

namespace zr::os {

ScreenLayout QueryScreenLayout(Display* display);

}  // namespace zr::os
