#pragma once

#include <memory>

namespace zr::os {

enum class MouseButton { Left, Right };

// The keys the programs inject: page turns and leaving a slide show.
enum class InjectedKey { Escape, Left, Right };

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Puts mouse and keyboard input into this machine's desktop session, the
// stand-in for SendInput, mouse_event and ShowCursor. One implementation
// drives the X display through XTest; tests use RecordingInputInjector.
// Implementations are safe to call from any thread.
class InputInjector {
public:
    virtual ~InputInjector() = default;

    // (x, y) in Windows' absolute mouse units: 0..65535 spans the primary
    // screen. Values outside that range reach the screens beside it (the
    // extended desktop above the primary one has negative y).
    virtual void MoveTo(int x, int y) = 0;
    // A move by (dx, dy) pixels from where the pointer is now.
    virtual void MoveBy(int dx, int dy) = 0;
    virtual void PressButton(MouseButton button) = 0;
    virtual void ReleaseButton(MouseButton button) = 0;
    // Wheel turn in Windows' units: 120 a notch, positive away from the
    // user. Parts of a notch add up until they make a whole one.
    virtual void Wheel(int delta) = 0;
    // A key press followed by its release (a press alone would repeat).
    virtual void TapKey(InjectedKey key) = 0;
    virtual void ShowCursor() = 0;
    virtual void HideCursor() = 0;
    // The primary screen's size in pixels (0 x 0 when there is no display).
    virtual ScreenSize PrimaryScreenSize() = 0;
};

// The injector of this session's X display ($DISPLAY). When there is no
// display it logs one error and every call does nothing.
std::unique_ptr<InputInjector> CreateSystemInputInjector();

// The process's shared injector, made on first use by
// CreateSystemInputInjector unless a test set another.
std::shared_ptr<InputInjector> SystemInputInjector();
void SetSystemInputInjector(std::shared_ptr<InputInjector> injector);

}  // namespace zr::os
