#include "ZRKTRemoteControlTool/SlideShowGesture.h"

#include <cmath>

namespace {

constexpr double kTapLimit = 300;
constexpr double kTan30Degrees = 0.57735027;

}  // namespace

std::optional<zr::os::InjectedKey> SlideShowKeyForSwipe(double pressX, double pressY,
                                                        double releaseX, double releaseY)
{
    // The differences are whole units (truncated toward zero) and stay
    // doubles, so no pair of inputs can overflow; the ratio is taken in
    // floating point.
    const double dx = std::trunc(std::fabs(releaseX - pressX));
    const double dy = std::trunc(std::fabs(releaseY - pressY));
    if (dx < kTapLimit && dy < kTapLimit)
        return zr::os::InjectedKey::Right;
    if (dx > 0 && dy / dx <= kTan30Degrees)
        return releaseX > pressX ? zr::os::InjectedKey::Left : zr::os::InjectedKey::Right;
    return std::nullopt;
}
