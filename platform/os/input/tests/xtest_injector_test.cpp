// Runs under its own Xvfb (1920x1080): input goes through XTest and is read
// back from a plain X window that covers the screen and holds the focus.
#include "platform/os/input/XTestInputInjector.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would break its headers.
#include "tests/support/XInputReader.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>


#include <vector>

namespace {

using zr::os::InjectedKey;
using zr::os::MouseButton;

class XTestInjectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(reader_.Open()) << "needs an X display (run under Xvfb)";
        display_ = reader_.Display();
        width_ = reader_.Width();
        height_ = reader_.Height();
        reader_.Drain();
        ASSERT_TRUE(injector_.IsAvailable());
    }

    std::vector<XEvent> InputEvents(int ms) { return reader_.InputEvents(ms); }
    void PointerAt(int& x, int& y) { reader_.PointerAt(x, y); }

    zr::test::XInputReader reader_;
    Display* display_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    zr::os::XTestInputInjector injector_;
};

TEST_F(XTestInjectorTest, AbsoluteUnitsSpanThePrimaryScreen)
{
    EXPECT_EQ(injector_.PrimaryScreenSize().width, width_);
    EXPECT_EQ(injector_.PrimaryScreenSize().height, height_);

    struct Case {
        int units;
        int pixelsX;
        int pixelsY;
    } cases[] = {{0, 0, 0}, {32768, width_ / 2, height_ / 2}, {65535, width_ - 1, height_ - 1}};
    for (const Case& c : cases) {
        injector_.MoveTo(c.units, c.units);
        int x = -1, y = -1;
        PointerAt(x, y);
        EXPECT_EQ(x, c.pixelsX) << c.units;
        EXPECT_EQ(y, c.pixelsY) << c.units;
    }
}

TEST_F(XTestInjectorTest, PressAtHalfLandsAtHalfTheWidth)
{
    injector_.MoveTo(32768, 16384);
    injector_.PressButton(MouseButton::Left);
    injector_.ReleaseButton(MouseButton::Left);
    injector_.PressButton(MouseButton::Right);
    injector_.ReleaseButton(MouseButton::Right);
    const std::vector<XEvent> events = InputEvents(200);
    ASSERT_EQ(events.size(), 4u);
    const int types[] = {ButtonPress, ButtonRelease, ButtonPress, ButtonRelease};
    const unsigned buttons[] = {1, 1, 3, 3};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, types[i]) << i;
        EXPECT_EQ(events[i].xbutton.button, buttons[i]) << i;
        EXPECT_EQ(events[i].xbutton.x_root, width_ / 2) << i;
        EXPECT_EQ(events[i].xbutton.y_root, height_ / 4) << i;
    }
}

TEST_F(XTestInjectorTest, CursorStepMovesByPixels)
{
    injector_.MoveTo(16384, 32768);
    int x0, y0;
    PointerAt(x0, y0);
    injector_.MoveBy(0, -10);
    int x1, y1;
    PointerAt(x1, y1);
    EXPECT_EQ(x1 - x0, 0);
    EXPECT_EQ(y1 - y0, -10);
    injector_.MoveBy(10, 0);
    PointerAt(x0, y0);
    EXPECT_EQ(x0 - x1, 10);
    EXPECT_EQ(y0 - y1, 0);
}

// A key must come as one press and one release: a press alone autorepeats
// after the server's delay (660 ms by default), so the wait goes past it.
TEST_F(XTestInjectorTest, SlideShowKeyArrivesOnceAsPressAndRelease)
{
    const KeyCode right = XKeysymToKeycode(display_, XK_Right);
    const KeyCode escape = XKeysymToKeycode(display_, XK_Escape);
    injector_.TapKey(InjectedKey::Right);
    std::vector<XEvent> events = InputEvents(1200);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, KeyPress);
    EXPECT_EQ(events[1].type, KeyRelease);
    EXPECT_EQ(events[0].xkey.keycode, right);
    EXPECT_EQ(events[1].xkey.keycode, right);

    injector_.TapKey(InjectedKey::Escape);
    events = InputEvents(200);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].xkey.keycode, escape);
}

TEST_F(XTestInjectorTest, WheelSendsWholeNotchesAndCarriesTheRest)
{
    injector_.MoveTo(32768, 32768);
    struct Step {
        int delta;
        unsigned button;
        size_t clicks;
    } steps[] = {{60, 4, 0}, {60, 4, 1}, {-240, 5, 2}, {-100, 5, 0}, {-20, 5, 1}, {250, 4, 2}};
    for (const Step& step : steps) {
        injector_.Wheel(step.delta);
        const std::vector<XEvent> events = InputEvents(150);
        ASSERT_EQ(events.size(), step.clicks * 2) << step.delta;
        for (const XEvent& event : events)
            EXPECT_EQ(event.xbutton.button, step.button) << step.delta;
    }
}

TEST_F(XTestInjectorTest, HideAndShowCursorKeepTheConnectionUsable)
{
    injector_.HideCursor();
    injector_.HideCursor();
    injector_.ShowCursor();
    injector_.ShowCursor();
    injector_.MoveTo(0, 0);
    int x = -1, y = -1;
    PointerAt(x, y);
    EXPECT_EQ(x, 0);
}

TEST(XTestInjectorWithoutDisplay, DoesNothingWhenTheDisplayIsMissing)
{
    zr::os::XTestInputInjector injector(":4711");
    EXPECT_FALSE(injector.IsAvailable());
    injector.MoveTo(1, 2);
    injector.TapKey(InjectedKey::Right);
    EXPECT_EQ(injector.PrimaryScreenSize().width, 0);
}

}  // namespace
