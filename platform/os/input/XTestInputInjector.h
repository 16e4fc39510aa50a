#pragma once

#include "platform/os/input/InputInjector.h"

#include <mutex>

struct _XDisplay;

namespace zr::os {

// Injects input into the X display through the XTest extension: absolute
// positions are placed on the primary screen, buttons are X buttons 1
// (left) and 3 (right), the wheel is clicks of buttons 4 (away from the
// user) and 5. The connection is its own and every call is serialised, so
// any thread may call.
class XTestInputInjector : public InputInjector {
public:
    // Opens the display named by $DISPLAY (or `displayName`).
    explicit XTestInputInjector(const char* displayName = nullptr);
    ~XTestInputInjector() override;
    XTestInputInjector(const XTestInputInjector&) = delete;
    XTestInputInjector& operator=(const XTestInputInjector&) = delete;

    // False when the display could not be opened or has no XTest.
    bool IsAvailable() const { return display_ != nullptr; }

    void MoveTo(int x, int y) override;
    void MoveBy(int dx, int dy) override;
    void PressButton(MouseButton button) override;
    void ReleaseButton(MouseButton button) override;
    void Wheel(int delta) override;
    void TapKey(InjectedKey key) override;
    void ShowCursor() override;
    void HideCursor() override;
    ScreenSize PrimaryScreenSize() override;

private:
    void ClickButton(unsigned button);

    std::mutex mutex_;
    _XDisplay* display_ = nullptr;
    int wheelRemainder_ = 0;  // part of a notch not yet sent
    bool cursorHidden_ = false;
};

}  // namespace zr::os
