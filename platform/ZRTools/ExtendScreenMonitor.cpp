#include "platform/ZRTools/ExtendScreenMonitor.h"

#include <mutex>

namespace {

std::mutex& SourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

ExtendScreenMonitor::LayoutSource& Source()
{
    static ExtendScreenMonitor::LayoutSource source;
    return source;
}

zr::os::ScreenLayout CurrentLayout()
{
    ExtendScreenMonitor::LayoutSource source;
    {
        std::lock_guard<std::mutex> lock(SourceMutex());
        source = Source();
    }
    return source ? source() : zr::os::CurrentScreenLayout();
}

}  // namespace

zr::os::ScreenRect ExtendScreenMonitor::GetPrimaryOrExtendScreenResolution(int which) const
{
    const zr::os::ScreenLayout layout = CurrentLayout();
    const zr::os::ScreenRect& primary = layout.primary;
    zr::os::ScreenRect screen;
    if (which == PrimaryScreen)
        screen = primary;
    else if (which == ExtendScreen && !layout.others.empty())
        screen = layout.others.front();
    else
        return {};
    if (screen.IsEmpty())
        return {};
    return {screen.left - primary.left, screen.top - primary.top, screen.right - primary.left,
            screen.bottom - primary.top};
}

void ExtendScreenMonitor::SetLayoutSource(LayoutSource source)
{
    std::lock_guard<std::mutex> lock(SourceMutex());
    Source() = std::move(source);
}
