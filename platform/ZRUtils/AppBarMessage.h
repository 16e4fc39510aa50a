#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Full-screen notices, the stand-in for the shell's app-bar callback: once
// registered, a window's endpoint is posted Message() with wParam
// ABN_FULLSCREENAPP and lParam 1 when the window in front goes full screen
// (EWMH _NET_WM_STATE_FULLSCREEN) and 0 when no full-screen window is in
// front any more. The state is looked at twice a second on a thread of
// its own.
class AppBarMessage {
public:
    static constexpr int64_t ABN_FULLSCREENAPP = 2;

    static uint32_t Message();
    // One registration at a time; a new one replaces the old.
    static bool RegisterAppBarMessage(const std::string& endpoint);
    static void UnregisterAppBarMessage();

    // Tests replace what "full screen in front" is read from; an empty
    // function restores the display's.
    using FullScreenProbe = std::function<bool()>;
    static void SetFullScreenProbe(FullScreenProbe probe);
};
