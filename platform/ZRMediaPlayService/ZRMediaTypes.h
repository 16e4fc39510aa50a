#pragma once

#include <cstdint>

// A window on the X display, as WindowCaptureinfo::hwnd carries it; 0 is
// no window (the desktop or the extended desktop is cast).
using HWND = uint32_t;

// What a stream casts. The controller and the session pass it as an int.
enum MirrorType : int {
    MirrorDesktop = 0,
    MirrorExtend = 1,
    MirrorWindow = 2,
    MirrorDongle = 3,
};
