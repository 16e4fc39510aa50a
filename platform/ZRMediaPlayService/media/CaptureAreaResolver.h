#pragma once

#include "platform/ZRMediaPlayService/media/CaptureTarget.h"
#include "platform/os/windowsystem/MonitorLayout.h"
#include "platform/os/windowsystem/WindowSystem.h"

#include <memory>
#include <vector>

namespace zr::media {

enum class AreaResult {
    Ok,
    NoExtendedScreen,  // no monitor above the primary one
    WindowGone,
    WindowMinimized,
    OffScreen,         // the window lies outside the desktop
};

// Where on the desktop a target is now. Asked before every frame, so a
// moved or resized window is followed.
class CaptureAreaResolver {
public:
    explicit CaptureAreaResolver(std::shared_ptr<zr::os::WindowSystem> windows);

    AreaResult Resolve(const CaptureTarget& target, zr::os::WindowRect* area);

private:
    std::shared_ptr<zr::os::WindowSystem> windows_;
};

using zr::os::FindExtendedScreen;
// What "the desktop" casts: the primary monitor, or the whole desktop when
// no monitor is marked primary.
zr::os::WindowRect CastDesktopArea(const std::vector<zr::os::MonitorInfo>& monitors,
                                   const zr::os::WindowRect& desktop);
using zr::os::FindPrimaryScreen;

const char* Describe(AreaResult result);

}  // namespace zr::media
