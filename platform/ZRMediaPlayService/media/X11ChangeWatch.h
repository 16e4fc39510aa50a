#pragma once

// For the X11 Composite capture backend only.
#include "platform/ZRMediaPlayService/media/X11ReadWatch.h"
#include "platform/os/windowsystem/WindowRect.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace zr::media {

// Says whether an area that was read may look different now: the Damage
// extension reports pixels drawn there, XFixes a new pointer shape, and
// the pointer's position is compared with where it was at the read.
// Borrows the display and drains its event queue (a capturer's connection
// takes no other events).
class X11ChangeWatch : public X11ReadWatch {
public:
    explicit X11ChangeWatch(Display* display);
    ~X11ChangeWatch() override;
    X11ChangeWatch(const X11ChangeWatch&) = delete;
    X11ChangeWatch& operator=(const X11ChangeWatch&) = delete;

    void Reading(Drawable drawable, const zr::os::WindowRect& area, const zr::os::WindowRect& onRoot,
                 const XPoint* pointer) override;
    // True also when the server has no Damage extension.
    bool Changed() override;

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
