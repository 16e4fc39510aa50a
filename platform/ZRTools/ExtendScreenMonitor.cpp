/*
 * Answers where the primary or the extended screen lies, relative to the primary's top-left
 * corner. The monitor list comes from a replaceable source function if one is set, else from the
 * desktop's window system, and is fetched anew for each valid query. Without a window system the
 * list is empty and the answer is an empty rectangle.
 */
#include "platform/ZRTools/ExtendScreenMonitor.h"

#include "platform/ZRUtils/DesktopWindowSystem.h"
#include "platform/os/windowsystem/MonitorLayout.h"

#include <mutex>

namespace {

std::mutex& SourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

ExtendScreenMonitor::MonitorSource& Source()
{
    static ExtendScreenMonitor::MonitorSource source;
    return source;
}

std::vector<zr::os::MonitorInfo> CurrentMonitors()
{
    // The function is copied under the lock and called after its release, so a slow source does
    // not hold up SetMonitorSource, and a source may call it without deadlock.
    ExtendScreenMonitor::MonitorSource source;
    {
        std::lock_guard<std::mutex> lock(SourceMutex());
        source = Source();
    }
    if (source)
        return source();
    const auto windows = ZRUtils::DesktopWindowSystem();
    return windows ? windows->Monitors() : std::vector<zr::os::MonitorInfo>{};
}

}  // namespace

zr::os::WindowRect ExtendScreenMonitor::GetPrimaryOrExtendScreenResolution(int which) const
{
    if (which != PrimaryScreen && which != ExtendScreen)
        return {};
    const std::vector<zr::os::MonitorInfo> monitors = CurrentMonitors();
    const zr::os::WindowRect origin = zr::os::FindPrimaryScreen(monitors);
    // The extended screen is the one casting sends: right above the
    // primary, whatever other monitors there are.
    const zr::os::WindowRect screen = which == PrimaryScreen ? origin : zr::os::FindExtendedScreen(monitors);
    if (origin.IsEmpty() || screen.IsEmpty())
        return {};
    // Example: with the primary at (1920, 0)-(3840, 1080) and the extended screen at (1920,
    // -1080)-(3840, 0), the result is (0, -1080)-(1920, 0).
    return {screen.left - origin.left, screen.top - origin.top, screen.right - origin.left,
            screen.bottom - origin.top};
}

void ExtendScreenMonitor::SetMonitorSource(MonitorSource source)
{
    std::lock_guard<std::mutex> lock(SourceMutex());
    Source() = std::move(source);
}
