#pragma once

// Display scaling of the desktop window manager. The program turns it off
// while it casts on Windows; X11 has no such scaling, so there is nothing
// to restore here.
class ZRMachineHelper {
public:
    static void EnableDwmScale();
};
