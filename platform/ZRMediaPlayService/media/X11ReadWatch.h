#pragma once

// For the X11 capture backends only.
#include "platform/os/windowsystem/WindowRect.h"

#include <X11/Xlib.h>

namespace zr::media {

// Says whether an area that was read may look different now. A backend
// without one (the plain X11 backend) counts every area as changed.
class X11ReadWatch {
public:
    virtual ~X11ReadWatch() = default;
    // Call just before `area` of `drawable` (its own coordinates) is read;
    // `onRoot` is where that area shows on the root window, for the
    // pointer. Whatever was drawn before counts as read. `pointer` is
    // where the pointer is, when the caller has just asked the server
    // (null: the watch asks itself if it needs to).
    virtual void Reading(Drawable drawable, const zr::os::WindowRect& area, const zr::os::WindowRect& onRoot,
                         const XPoint* pointer) = 0;
    // Whether the area last read may have changed since; true when it
    // cannot tell or nothing was read yet.
    virtual bool Changed() = 0;
};

}  // namespace zr::media
