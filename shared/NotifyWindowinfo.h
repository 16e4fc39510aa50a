#pragma once

#include <cstdint>

// One pending visibility wish of a notification window, queued by the main
// window and worked off by its stacking timer.
struct NotifyWindowinfo {
    enum WindowType : int32_t {
        DeviceManager = 0,
        PhotoWindow = 101,
        DocumentWindow = 102,
    };

    bool visibel = false;    // true: to be shown; false: to be hidden
    int32_t windowtype = 0;  // one of WindowType
};
