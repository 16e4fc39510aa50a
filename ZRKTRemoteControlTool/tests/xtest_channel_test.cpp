// The control channel end to end under its own Xvfb: client, server and the
// XTest injector, read back from a plain X window that covers the screen.
// The slide show is a full-screen window of a presentation program made
// active here by hand (there is no window manager).
#include "ZRKTRemoteControlTool/RemoteControlClient.h"
#include "ZRKTRemoteControlTool/RemoteControlServer.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/os/input/XTestInputInjector.h"
#include "tests/support/TemporaryHome.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would break its headers.
#include "tests/support/XInputReader.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class XTestChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home_ = std::make_unique<zr::test::TemporaryHome>("zr-xchannel");
        ZRConfigSys::Unload();
        ZRConfigSys::SetExtendScreen(false);

        ASSERT_TRUE(reader_.Open()) << "needs an X display (run under Xvfb)";
        display_ = reader_.Display();
        window_ = reader_.Window();
        width_ = reader_.Width();
        height_ = reader_.Height();

        server_ = std::make_unique<RemoteControlServer>(std::make_shared<zr::os::XTestInputInjector>());
        const int port = server_->StartServer();
        ASSERT_NE(port, 0);
        server_->Start();
        client_ = RemoteControlClient::Instace();
        client_->Start(port);
        for (int i = 0; i < 500 && !server_->ClientConnected(); ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(server_->ClientConnected());
    }

    void TearDown() override
    {
        RemoteControlClient::Destory();
        server_.reset();
        ZRConfigSys::Unload();
        home_.reset();
    }

    // Makes the window a full-screen slide show in front.
    void ShowSlideShow()
    {
        XClassHint hint;
        char name[] = "soffice";
        char klass[] = "Soffice";
        hint.res_name = name;
        hint.res_class = klass;
        XSetClassHint(display_, window_, &hint);
        const Atom fullScreen = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
        XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_STATE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&fullScreen), 1);
        const Window active = window_;
        XChangeProperty(display_, DefaultRootWindow(display_),
                        XInternAtom(display_, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&active), 1);
        XSync(display_, False);
    }

    std::vector<XEvent> InputEvents(int ms) { return reader_.InputEvents(ms); }
    void Pointer(int& x, int& y) { reader_.PointerAt(x, y); }

    std::unique_ptr<zr::test::TemporaryHome> home_;
    zr::test::XInputReader reader_;
    Display* display_ = nullptr;
    Window window_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<RemoteControlServer> server_;
    RemoteControlClient* client_ = nullptr;
};

TEST_F(XTestChannelTest, CursorStepAndPressLandWhereTheyShould)
{
    client_->MouseMove(true, 16384, 32768);
    (void)InputEvents(200);
    int x0, y0;
    Pointer(x0, y0);
    EXPECT_EQ(x0, width_ / 4);
    client_->CursorMove(2);
    (void)InputEvents(200);
    int x1, y1;
    Pointer(x1, y1);
    EXPECT_EQ(x1 - x0, 0);
    EXPECT_EQ(y1 - y0, -10);

    client_->MouseLeftBtnPress(true, 32768, 32768);
    client_->MouseLeftBtnRelease(true, 32768, 32768);
    const std::vector<XEvent> events = InputEvents(300);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, ButtonPress);
    EXPECT_EQ(events[0].xbutton.button, 1u);
    EXPECT_EQ(events[0].xbutton.x_root, width_ / 2);
    EXPECT_EQ(events[0].xbutton.y_root, height_ / 2);
    EXPECT_EQ(events[1].type, ButtonRelease);
}

// A tap over the slide show turns into one next-page key, pressed and
// released, and no mouse button: nothing repeats after the server's
// autorepeat delay.
TEST_F(XTestChannelTest, ATapOverASlideShowIsOneNextPageKey)
{
    ShowSlideShow();
    client_->MouseLeftBtnPress(true, 1000, 1000);
    client_->MouseLeftBtnRelease(true, 1200, 1100);
    const std::vector<XEvent> events = InputEvents(1200);
    ASSERT_EQ(events.size(), 2u);
    const KeyCode right = XKeysymToKeycode(display_, XK_Right);
    EXPECT_EQ(events[0].type, KeyPress);
    EXPECT_EQ(events[0].xkey.keycode, right);
    EXPECT_EQ(events[1].type, KeyRelease);
    EXPECT_EQ(events[1].xkey.keycode, right);
}

}  // namespace
