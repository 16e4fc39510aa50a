#pragma once

#include "platform/os/windowsystem/WindowSystem.h"

#include <functional>
#include <vector>

// The displays as extended-desktop casting sees them: the primary one and
// the extended one (the monitor right above the primary, where the virtual
// monitor program puts it and which extended-desktop casting sends).
class ExtendScreenMonitor {
public:
    enum Which { PrimaryScreen = 1, ExtendScreen = 2 };

    // The screen's rectangle in desktop pixels with the primary screen's
    // top-left corner at (0, 0); all edges 0 when there is no such screen
    // (or `which` is neither 1 nor 2).
    zr::os::WindowRect GetPrimaryOrExtendScreenResolution(int which) const;

    // Tests replace the monitor query; an empty function restores it.
    using MonitorSource = std::function<std::vector<zr::os::MonitorInfo>()>;
    static void SetMonitorSource(MonitorSource source);
};
