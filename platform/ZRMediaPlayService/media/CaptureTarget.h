#pragma once

#include "platform/os/windowsystem/WindowSystem.h"

namespace zr::media {

// What a stream shows.
struct CaptureTarget {
    enum class Kind {
        Desktop,         // every monitor
        ExtendedScreen,  // the virtual monitor above the primary one
        Window,          // one window (its own contents where the capturer can read them)
    };
    Kind kind = Kind::Desktop;
    zr::os::WindowId window = 0;  // for Kind::Window

    bool operator==(const CaptureTarget& o) const { return kind == o.kind && window == o.window; }
    bool operator!=(const CaptureTarget& o) const { return !(*this == o); }
};

}  // namespace zr::media
