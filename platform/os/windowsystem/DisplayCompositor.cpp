/*
 * Opens a short-lived connection of its own to ask whether the default screen's compositing
 * selection has an owner, and closes it before answering.
 */
#include "platform/os/windowsystem/DisplayCompositor.h"

#include <X11/Xlib.h>

#include <string>

namespace zr::os {

bool CompositorRunning()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // Each screen has its own selection: screen 0 gives "_NET_WM_CM_S0".
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.c_str(), False);
    const bool running = XGetSelectionOwner(display, selection) != None;
    XCloseDisplay(display);
    return running;
}

}  // namespace zr::os
