/*
 * Converts a point in two steps, from picture to desktop pixel and from there to the injector's
 * units. IsUsable() must hold first, since the sizes are divisors and clamp limits.
 */
#include "platform/ZRMediaPlayService/media/TouchPointMapper.h"

#include <algorithm>
#include <cmath>

namespace zr::media {
namespace {

constexpr double kAbsoluteSpan = 65536.0;

// The injector places units as origin + floor(units * size / 65536); the
// smallest units that land on the pixel.
int ToUnits(int pixel, int origin, int size) {
    // Pixel 100 of 1920 gives 3413.33, so 3414, which maps back to 100; 3413 would land on 99.
    return int(std::ceil((pixel - origin) * kAbsoluteSpan / size));
}

}  // namespace

void TouchPointMapper::ToDesktop(int pictureX, int pictureY, int* desktopX, int* desktopY) const {
    const int x = std::clamp(pictureX, 0, pictureWidth - 1);
    const int y = std::clamp(pictureY, 0, pictureHeight - 1);
    *desktopX = area.left + int(int64_t(x) * area.Width() / pictureWidth);
    *desktopY = area.top + int(int64_t(y) * area.Height() / pictureHeight);
}

void TouchPointMapper::ToAbsolute(int pictureX, int pictureY, int* unitsX, int* unitsY) const {
    int x = 0, y = 0;
    ToDesktop(pictureX, pictureY, &x, &y);
    *unitsX = ToUnits(x, primary.left, primary.Width());
    *unitsY = ToUnits(y, primary.top, primary.Height());
}

}  // namespace zr::media
