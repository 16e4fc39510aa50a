/*
 * Picks one monitor's area out of a list, by its primary mark or by its place on top of the
 * primary one; the first match in list order wins.
 */
#include "platform/os/windowsystem/MonitorLayout.h"

#include <algorithm>

namespace zr::os {

WindowRect FindPrimaryScreen(const std::vector<MonitorInfo>& monitors)
{
    for (const MonitorInfo& m : monitors)
        if (m.primary)
            return m.bounds;
    return {};
}

WindowRect FindExtendedScreen(const std::vector<MonitorInfo>& monitors)
{
    auto primary = std::find_if(monitors.begin(), monitors.end(),
                                [](const MonitorInfo& m) { return m.primary; });
    if (primary == monitors.end())
        return {};
    for (const auto& m : monitors) {
        if (&m == &*primary || m.bounds.IsEmpty())
            continue;
        // With a primary of (0, 0, 1920, 1080), (0, -1080, 1920, 0) matches, but (1920, -1080,
        // 3840, 0) only touches its corner.
        const bool above = m.bounds.bottom == primary->bounds.top;
        const bool overlaps =
            m.bounds.left < primary->bounds.right && m.bounds.right > primary->bounds.left;
        if (above && overlaps)
            return m.bounds;
    }
    return {};
}

}  // namespace zr::os
