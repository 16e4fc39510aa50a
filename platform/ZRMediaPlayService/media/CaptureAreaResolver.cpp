#include "platform/ZRMediaPlayService/media/CaptureAreaResolver.h"

#include <algorithm>

namespace zr::media {

using zr::os::MonitorInfo;
using zr::os::WindowRect;

WindowRect FindExtendedScreen(const std::vector<MonitorInfo>& monitors) {
    auto primary = std::find_if(monitors.begin(), monitors.end(),
                                [](const MonitorInfo& m) { return m.primary; });
    if (primary == monitors.end())
        return {};
    for (const auto& m : monitors) {
        if (&m == &*primary || m.bounds.IsEmpty())
            continue;
        const bool above = m.bounds.bottom == primary->bounds.top;
        const bool overlaps =
            m.bounds.left < primary->bounds.right && m.bounds.right > primary->bounds.left;
        if (above && overlaps)
            return m.bounds;
    }
    return {};
}

CaptureAreaResolver::CaptureAreaResolver(std::shared_ptr<zr::os::WindowSystem> windows)
    : windows_(std::move(windows)) {}

AreaResult CaptureAreaResolver::Resolve(const CaptureTarget& target, WindowRect* area) {
    const WindowRect desktop = windows_->DesktopBounds();
    switch (target.kind) {
    case CaptureTarget::Kind::Desktop:
        *area = desktop;
        return desktop.IsEmpty() ? AreaResult::OffScreen : AreaResult::Ok;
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
