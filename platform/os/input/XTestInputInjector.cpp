#include "platform/os/input/XTestInputInjector.h"

#include "platform/logging/Logger.h"
#include "platform/os/input/X11PrimaryScreen.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zr::os {

namespace {

constexpr int kWheelNotch = 120;
constexpr double kAbsoluteSpan = 65536.0;

unsigned XButton(MouseButton button) { return button == MouseButton::Left ? 1 : 3; }

KeySym XKey(InjectedKey key)
{
    switch (key) {
    case InjectedKey::Escape:
        return XK_Escape;
    case InjectedKey::Left:
        return XK_Left;
    case InjectedKey::Right:
        return XK_Right;
    }
    return NoSymbol;
}

// Windows places absolute units on the primary screen as
// pixel = unit * size / 65536; the same here, from the primary's corner.
int ToPixel(int units, int origin, int size)
{
    return origin + static_cast<int>(std::floor(units * static_cast<double>(size) / kAbsoluteSpan));
}

}  // namespace

XTestInputInjector::XTestInputInjector(const char* displayName)
{
    Display* display = XOpenDisplay(displayName);
    if (!display) {
        ZRLOG(3, "XTestInputInjector::XTestInputInjector") << "No X display, input is not injected";
        return;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        ZRLOG(3, "XTestInputInjector::XTestInputInjector")
            << "The X display has no XTest extension, input is not injected";
        XCloseDisplay(display);
        return;
    }
    display_ = display;
}

XTestInputInjector::~XTestInputInjector()
{
    if (!display_)
        return;
    if (cursorHidden_)
        XFixesShowCursor(display_, DefaultRootWindow(display_));
    XCloseDisplay(display_);
}

void XTestInputInjector::MoveTo(int x, int y)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!display_)
        return;
    const WindowRect primary = QueryPrimaryScreen(display_);
    XTestFakeMotionEvent(display_, DefaultScreen(display_),
                         ToPixel(x, primary.left, primary.Width()),
                         ToPixel(y, primary.top, primary.Height()), CurrentTime);
    XSync(display_, False);
}

void XTestInputInjector::MoveBy(int dx, int dy)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!display_)
        return;
    // From the pointer's position by an absolute move: X's relative motion
    // would go through pointer acceleration and not land exactly.
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned mask = 0;
    if (!XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rootX, &rootY, &winX,
                       &winY, &mask))
        return;
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX + dx, rootY + dy, CurrentTime);
    XSync(display_, False);
}

void XTestInputInjector::PressButton(MouseButton button)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!display_)
        return;
    XTestFakeButtonEvent(display_, XButton(button), True, CurrentTime);
    XSync(display_, False);
}

void XTestInputInjector::ReleaseButton(MouseButton button)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!display_)
        return;
    XTestFakeButtonEvent(display_, XButton(button), False, CurrentTime);
    XSync(display_, False);
}

void XTestInputInjector::ClickButton(unsigned button)
{
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
}

void XTestInputInjector::Wheel(int delta)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!display_)
        return;
    // Kept as a sum in int64 first so that a huge delta cannot overflow.
    const long long sum = static_cast<long long>(wheelRemainder_) + delta;
    const long long notches = sum / kWheelNotch;
    wheelRemainder_ = static_cast<int>(sum % kWheelNotch);
    const unsigned button = notches > 0 ? 4 : 5;
    // A notch is one click; a burst larger than a few screens of scrolling
    // is cut so that one message cannot keep the display busy.
    const long long clicks = std::min<long long>(std::llabs(notches), 100);
    for (long long i = 0; i < clicks; ++i)
        ClickButton(button);
    XSync(display_, False);
}

void XTestInputInjector::TapKey(InjectedKey key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!display_)
        return;
    const KeyCode code = XKeysymToKeycode(display_, XKey(key));
    if (code == 0)
        return;
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

void XTestInputInjector::ShowCursor()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!display_ || !cursorHidden_)
        return;
    XFixesShowCursor(display_, DefaultRootWindow(display_));
    XSync(display_, False);
    cursorHidden_ = false;
}

void XTestInputInjector::HideCursor()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!display_ || cursorHidden_)
        return;
    XFixesHideCursor(display_, DefaultRootWindow(display_));
    XSync(display_, False);
    cursorHidden_ = true;
}

ScreenSize XTestInputInjector::PrimaryScreenSize()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!display_)
        return {};
    const WindowRect primary = QueryPrimaryScreen(display_);
    return {primary.Width(), primary.Height()};
}

std::unique_ptr<InputInjector> CreateSystemInputInjector()
{
    return std::make_unique<XTestInputInjector>();
}

}  // namespace zr::os
