#pragma once

#include <sys/types.h>

#include <string>

// Looks at the X display from outside a program: whether a process has a
// viewable top-level window yet (by the _NET_WM_PID Qt sets on its
// windows), and takes a picture of the whole screen.
class X11WindowWatch {
public:
    X11WindowWatch();
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    bool IsOpen() const { return display_ != nullptr; }
    bool HasViewableWindow(pid_t pid);

private:
    void* display_ = nullptr;
};
