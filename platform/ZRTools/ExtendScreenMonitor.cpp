#include "platform/ZRTools/ExtendScreenMonitor.h"

#include "platform/ZRUtils/DesktopWindowSystem.h"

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
    const zr::os::MonitorInfo* primary = nullptr;
    const zr::os::MonitorInfo* extended = nullptr;
    for (const zr::os::MonitorInfo& monitor : monitors) {
        if (monitor.primary && !primary)
            primary = &monitor;
        else if (!monitor.primary && !extended)
            extended = &monitor;
    }
    const zr::os::MonitorInfo* screen = which == PrimaryScreen ? primary : extended;
    if (!primary || !screen)
        return {};
    const zr::os::WindowRect& origin = primary->bounds;
    return {screen->bounds.left - origin.left, screen->bounds.top - origin.top,
            screen->bounds.right - origin.left, screen->bounds.bottom - origin.top};
}

void ExtendScreenMonitor::SetMonitorSource(MonitorSource source)
{
    std::lock_guard<std::mutex> lock(SourceMutex());
    Source() = std::move(source);
}
