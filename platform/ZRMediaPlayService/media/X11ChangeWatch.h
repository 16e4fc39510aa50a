#pragma once

// For the X11 capture backends only.
#include "platform/os/windowsystem/WindowRect.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace zr::media {

// Says whether an area that was read may look different now: the Damage
// extension reports pixels drawn there, XFixes a new pointer shape, and
// the pointer's position is compared with where it was at the read.
// Borrows the display and drains its event queue (a capturer's connection
// takes no other events).
class X11ChangeWatch {
public:
    explicit X11ChangeWatch(Display* display);
    ~X11ChangeWatch();
    X11ChangeWatch(const X11ChangeWatch&) = delete;
    X11ChangeWatch& operator=(const X11ChangeWatch&) = delete;

    // Call just before `area` of `drawable` (its own coordinates) is read;
    // `onRoot` is where that area shows on the root window, for the
    // pointer. Whatever was drawn before counts as read. `pointer` is
    // where the pointer is, when the caller has just asked the server
    // (else this asks).
    void Reading(Drawable drawable, const zr::os::WindowRect& area, const zr::os::WindowRect& onRoot,
                 const XPoint* pointer = nullptr);
    // Whether the area last read may have changed since; true when the
    // server cannot tell (no Damage extension) or nothing was read yet.
    bool Changed();

private:
    void Forget();
    void DrainEvents();
    bool PointerMoved();
    bool DamageInArea();

    Display* display_;
    Window root_;
    bool hasDamage_ = false;
    int damageEvents_ = 0;
    bool hasFixes_ = false;
    int fixesEvents_ = 0;
    Drawable drawable_ = 0;
    Damage damage_ = 0;
    zr::os::WindowRect area_;
    zr::os::WindowRect onRoot_;
    bool wholeDrawable_ = false;  // the area is all of the drawable
    bool damaged_ = false;  // a notice arrived since the damage was last taken
    bool changed_ = false;  // latched until the next read
    int pointerX_ = 0, pointerY_ = 0;
};

}  // namespace zr::media
