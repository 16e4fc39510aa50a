#pragma once

#include "platform/os/windowsystem/WindowSystem.h"

#include <vector>

namespace zr::os {

// The primary monitor's area; empty when none is marked.
WindowRect FindPrimaryScreen(const std::vector<MonitorInfo>& monitors);

// The monitor that the virtual monitor program places above the primary
// one: it ends where the primary begins and overlaps it horizontally.
// Empty when there is none.
WindowRect FindExtendedScreen(const std::vector<MonitorInfo>& monitors);

}  // namespace zr::os
