/*
 * Turns a capture target into a rectangle within the desktop, or into the reason why there is
 * none. Resolve asks the window system anew on each call and clips what it finds to the desktop
 * bounds, so a capturer is not sent outside them.
 */
#include "platform/ZRMediaPlayService/media/CaptureAreaResolver.h"

#include <algorithm>

namespace zr::media {

using zr::os::MonitorInfo;
using zr::os::WindowRect;

// Also falls back to the whole desktop when the primary monitor lies entirely outside the given
// bounds.
WindowRect CastDesktopArea(const std::vector<MonitorInfo>& monitors, const WindowRect& desktop) {
    const WindowRect primary = FindPrimaryScreen(monitors).Intersected(desktop);
    return primary.IsEmpty() ? desktop : primary;
}

CaptureAreaResolver::CaptureAreaResolver(std::shared_ptr<zr::os::WindowSystem> windows)
    : windows_(std::move(windows)) {}

// Callers should use the area only after Ok: most failures leave it untouched, but the desktop
// case writes an empty one.
AreaResult CaptureAreaResolver::Resolve(const CaptureTarget& target, WindowRect* area) {
    const WindowRect desktop = windows_->DesktopBounds();
    switch (target.kind) {
    case CaptureTarget::Kind::Desktop: {
        // The desktop is the primary monitor: with the extended screen
        // beside it the whole root would be both stacked.
        const WindowRect primary = CastDesktopArea(windows_->Monitors(), desktop);
        *area = primary;
        return primary.IsEmpty() ? AreaResult::OffScreen : AreaResult::Ok;
    }
    case CaptureTarget::Kind::ExtendedScreen: {
        const WindowRect extended = FindExtendedScreen(windows_->Monitors()).Intersected(desktop);
        if (extended.IsEmpty())
            return AreaResult::NoExtendedScreen;
        *area = extended;
        return AreaResult::Ok;
    }
    case CaptureTarget::Kind::Window: {
        zr::os::WindowInfo info;
        if (!windows_->Describe(target.window, &info))
            return AreaResult::WindowGone;
        if (info.minimized)
            return AreaResult::WindowMinimized;
        const WindowRect visible = info.bounds.Intersected(desktop);
        // Slivers count as off screen: on a desktop 1920 wide, a window whose left edge is at 1919
        // shows one column and is refused.
        if (visible.Width() < 2 || visible.Height() < 2)
            return AreaResult::OffScreen;
        *area = visible;
        return AreaResult::Ok;
    }
    }
    return AreaResult::OffScreen;
}

const char* Describe(AreaResult result) {
    switch (result) {
    case AreaResult::Ok: return "ok";
    case AreaResult::NoExtendedScreen: return "there is no extended screen";
    case AreaResult::WindowGone: return "the window is gone";
    case AreaResult::WindowMinimized: return "the window is minimised";
    case AreaResult::OffScreen: return "the area is outside the desktop";
    }
    return "unknown";
}

}  // namespace zr::media
