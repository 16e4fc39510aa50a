/*
 * Hands out the window system that a caller has put in with SetDesktopWindows, or the platform's
 * shared one while none is put in.
 */
#include "zrktwinclient/stream/DesktopWindows.h"

#include "platform/ZRUtils/DesktopWindowSystem.h"

namespace {

std::shared_ptr<zr::os::WindowSystem>& Chosen()
{
    static std::shared_ptr<zr::os::WindowSystem> windows;
    return windows;
}

}  // namespace

std::shared_ptr<zr::os::WindowSystem> DesktopWindows()
{
    return Chosen() ? Chosen() : ZRUtils::DesktopWindowSystem();
}

void SetDesktopWindows(std::shared_ptr<zr::os::WindowSystem> windows) { Chosen() = std::move(windows); }
