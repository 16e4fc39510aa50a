#pragma once

#include "platform/os/windowsystem/WindowRect.h"

namespace zr::media {

// Where a point of the cast picture lies for the input injector. The
// receiver names points in the picture's pixels; the picture shows the
// captured area (maybe scaled); the injector takes Windows' absolute units,
// 0..65535 across the primary screen (beyond it for the screens beside).
struct TouchPointMapper {
    zr::os::WindowRect area;     // the captured area, desktop pixels
    int pictureWidth = 0;        // the encoded picture
    int pictureHeight = 0;
    zr::os::WindowRect primary;  // the primary screen, desktop pixels

    bool IsUsable() const {
        return !area.IsEmpty() && pictureWidth > 0 && pictureHeight > 0 && !primary.IsEmpty();
    }
    // The desktop pixel under the picture point, kept inside the area.
    void ToDesktop(int pictureX, int pictureY, int* desktopX, int* desktopY) const;
    // The absolute units that the injector turns back into that pixel.
    void ToAbsolute(int pictureX, int pictureY, int* unitsX, int* unitsY) const;
};

}  // namespace zr::media
