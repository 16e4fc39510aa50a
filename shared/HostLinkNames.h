#pragma once

#include "shared/ApplicationName.h"

// The names by which the GUI program and the update and input host find
// each other on the window-message bus.

// Posted by the host to the GUI's main window, the control server's TCP
// port in wParam.
inline constexpr const char kPortNotifyMessageName[] = "{699BA5DE-EF26-4FD4-B650-95DE32BD3861}";
// Posted by the GUI to the host's hidden window: "send me your port".
inline constexpr const char kClientStartMessageName[] = "{803C52E4-75EE-44AF-9826-36BB2B86ABA2}";
// Asks a window to close (its program then ends normally).
inline constexpr const char kCloseMessageName[] = "WM_CLOSE";

// The host's hidden window, found by its window class.
inline constexpr const char kRemoteControlServiceWindowClass[] = "ZRRemoteControlServiceWindow";
// The GUI's main window: a fixed endpoint rather than its translated title.
inline constexpr const char kMainWindowEndpoint[] = "QuorvelDorudMainWindow";

// The host's single-instance lock.
inline constexpr const char kRemoteControlServiceInstanceName[] =
    "{4a52b7e3-ac09-46f0-9f09-3e671ed34271}";
