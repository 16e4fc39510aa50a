#pragma once

// Internal to the X11 code of the windowsystem and media libraries:
// included only by .cpp files so that Xlib's macros stay out of Qt code.
#include <X11/Xlib.h>

namespace zr::os {

// Xlib's default error handler ends the process, and a window that goes
// away between two requests is ordinary here. The first trap installs,
// once for the process, a handler that records the error for the thread
// whose request caused it (each thread here uses its own connection).
// A trap syncs the connection when asked for the error.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // The error code of the first failed request since the trap was set
    // (0 for none), after a round trip.
    int ErrorCode();
    // The same without the round trip, right after a request that had a
    // reply (the server answered every request before it); the trap then
    // ends without one too, so no request may follow under it.
    int ErrorCodeAfterReply();

private:
    Display* display_;
    bool answered_ = false;
};

}  // namespace zr::os
