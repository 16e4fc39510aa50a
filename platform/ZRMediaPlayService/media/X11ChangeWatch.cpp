#include "platform/ZRMediaPlayService/media/X11ChangeWatch.h"

#include "platform/logging/Logger.h"
#include "platform/os/windowsystem/X11ErrorTrap.h"

#include <X11/extensions/Xfixes.h>

namespace zr::media {
namespace {

using zr::os::WindowRect;
using zr::os::X11ErrorTrap;

// How far a pointer image may reach from its hot spot.
constexpr int kPointerReach = 64;

bool Inside(int x, int y, const WindowRect& r) {
    return x >= r.left - kPointerReach && x < r.right + kPointerReach && y >= r.top - kPointerReach &&
           y < r.bottom + kPointerReach;
}

}  // namespace

X11ChangeWatch::X11ChangeWatch(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
    int errors = 0;
    hasDamage_ = XDamageQueryExtension(display_, &damageEvents_, &errors);
    hasFixes_ = XFixesQueryExtension(display_, &fixesEvents_, &errors);
    if (hasFixes_)
        XFixesSelectCursorInput(display_, root_, XFixesDisplayCursorNotifyMask);
    if (!hasDamage_)
        ZRLOG(2, "X11ChangeWatch") << "The X server has no Damage extension: every frame is captured";
}

X11ChangeWatch::~X11ChangeWatch() { Forget(); }

void X11ChangeWatch::Forget() {
    if (damage_) {
        // Gone already when its window was destroyed.
        X11ErrorTrap trap(display_);
        XDamageDestroy(display_, damage_);
        XSync(display_, False);
    }
    damage_ = 0;
    drawable_ = 0;
}

void X11ChangeWatch::Reading(Drawable drawable, const WindowRect& area, const WindowRect& onRoot,
                             const XPoint* pointer) {
    if (!hasDamage_)
        return;
    if (drawable != drawable_ || !damage_) {
        Forget();
        X11ErrorTrap trap(display_);
        damage_ = XDamageCreate(display_, drawable, XDamageReportNonEmpty);
        XSync(display_, False);
        if (trap.ErrorCode() != 0) {
            damage_ = 0;
            return;
        }
        drawable_ = drawable;
    }
    // Notices so far are about what this read sees. Emptying the damage
    // makes the next drawing send a notice again: one that stayed
    // non-empty would never send another.
    DrainEvents();
    damaged_ = changed_ = false;
    XDamageSubtract(display_, damage_, None, None);
    area_ = area;
    onRoot_ = onRoot;
    // A window is read whole; the root window may be read in part.
    const int screen = DefaultScreen(display_);
    wholeDrawable_ = drawable != root_ || (area.left <= 0 && area.top <= 0 &&
                                           area.right >= DisplayWidth(display_, screen) &&
                                           area.bottom >= DisplayHeight(display_, screen));
    if (pointer) {
        pointerX_ = pointer->x;
        pointerY_ = pointer->y;
        return;
    }
    Window rootReturn = 0, child = 0;
    int x = 0, y = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(display_, root_, &rootReturn, &child, &pointerX_, &pointerY_, &x, &y, &mask))
        pointerX_ = pointerY_ = -1;
}

void X11ChangeWatch::DrainEvents() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == damageEvents_ + XDamageNotify) {
            if (reinterpret_cast<XDamageNotifyEvent&>(event).damage == damage_)
                damaged_ = true;
        } else if (hasFixes_ && event.type == fixesEvents_ + XFixesCursorNotify) {
            changed_ = true;  // a new pointer shape
        }
    }
}

bool X11ChangeWatch::PointerMoved() {
    Window rootReturn = 0, child = 0;
    int x = 0, y = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(display_, root_, &rootReturn, &child, &x, &y, &windowX, &windowY, &mask))
        return false;
    if (x == pointerX_ && y == pointerY_)
        return false;
    return Inside(x, y, onRoot_) || Inside(pointerX_, pointerY_, onRoot_);
}

bool X11ChangeWatch::DamageInArea() {
    // Takes what was drawn out of the damage, so the next drawing sends a
    // notice again; drawing outside the area is then forgotten.
    damaged_ = false;
    X11ErrorTrap trap(display_);
    const XserverRegion parts = XFixesCreateRegion(display_, nullptr, 0);
    XDamageSubtract(display_, damage_, None, parts);
    int count = 0;
    XRectangle* rects = XFixesFetchRegion(display_, parts, &count);
    if (trap.ErrorCode() != 0) {
        // The window and its damage are gone: tell nothing from now on.
        damage_ = 0;
        drawable_ = 0;
        count = 0;
    }
    bool inside = false;
    for (int i = 0; i < count && !inside; ++i) {
        const WindowRect r{rects[i].x, rects[i].y, rects[i].x + rects[i].width,
                           rects[i].y + rects[i].height};
        inside = !r.Intersected(area_).IsEmpty();
    }
    if (rects)
        XFree(rects);
    XFixesDestroyRegion(display_, parts);
    return inside || !damage_;
}

bool X11ChangeWatch::Changed() {
    if (!hasDamage_ || !damage_)
        return true;
    if (!changed_) {
        DrainEvents();
        // Without a round trip to the server while things are drawn: any
        // damage of a drawable read whole is in the area.
        changed_ = changed_ || (damaged_ && (wholeDrawable_ || !hasFixes_ || DamageInArea())) ||
                   PointerMoved();
    }
    return changed_;
}

}  // namespace zr::media
