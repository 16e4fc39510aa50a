// The window system under a real EWMH window manager (openbox on the
// test's Xvfb): frames, activation, keeping above, minimising.
#include "platform/os/windowsystem/X11WindowSystem.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <thread>

// POSIX leaves it to the program to declare this variable; it hands the test's environment, with
// DISPLAY in it, to the manager.
extern char** environ;

namespace zr::os {
namespace {

using testing::X11TestWindow;

// Gives each test its own openbox process and a window system opened after it, and stops both
// afterwards.
class WindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The argument vector takes pointers to non-const char, so the words are writable arrays
        // rather than literals.
        char program[] = "openbox";
        char noSession[] = "--sm-disable";
        char* argv[] = {program, noSession, nullptr};
        ASSERT_EQ(posix_spawnp(&manager_, "openbox", nullptr, nullptr, argv, environ), 0);
        // The spawn returns before openbox has taken charge of the display, so wait for its mark
        // on the root window.
        ASSERT_TRUE(zr::test::WaitUntil(testing::WindowManagerRunning, std::chrono::seconds(3))) << "openbox did not start";
        windows_ = OpenX11WindowSystem();
        ASSERT_TRUE(windows_);
    }
    // Runs even when an assertion in SetUp failed, so either member may still be unset.
    void TearDown() override {
        windows_.reset();
        // A pid of 0 would make kill signal the test's whole process group. Waiting for the exit
        // leaves no zombie and lets the next test's manager find the display free.
        if (manager_ > 0) {
            kill(manager_, SIGTERM);
            waitpid(manager_, nullptr, 0);
        }
    }
    bool Describe(WindowId id, WindowInfo* info) { return windows_->Describe(id, info); }

    pid_t manager_ = 0;
    std::unique_ptr<WindowSystem> windows_;
};

// The manager is a separate process that acts on requests later, so each effect is polled for up
// to three seconds instead of being read once.
TEST_F(WindowManagerTest, FramesActivationTopmostAndMinimising) {
    X11TestWindow first(200, 200, 300, 200, 0xff0000, "First managed");
    X11TestWindow second(400, 300, 300, 200, 0x00ff00, "Second managed");
    ASSERT_TRUE(first.Ok() && second.Ok());
    WindowInfo info;
    // The manager has framed the window: the bounds take in its decorations.
    ASSERT_TRUE(zr::test::WaitUntil([&] {
        // The client area is exactly 300 by 200, so only a frame can make both sides larger.
        return Describe(first.Id(), &info) && info.bounds.Width() > 300 && info.bounds.Height() > 200;
    }, std::chrono::seconds(3))) << info.bounds.Width() << "x" << info.bounds.Height();
    EXPECT_EQ(info.title, "First managed");

    // The window manager's list, front-most first.
    auto frontOf = [&](WindowId id) {
        auto list = windows_->ListWindows();
        return !list.empty() && list.front().id == id;
    };
    // Each window is brought forward in turn, so the order in which they were created cannot
    // satisfy both checks.
    EXPECT_TRUE(windows_->BringToFront(first.Id()));
    // The active window and the stacking list may change at different moments; both have to hold
    // in the same poll.
    EXPECT_TRUE(zr::test::WaitUntil([&] { return windows_->ActiveWindow() == first.Id() && frontOf(first.Id()); }, std::chrono::seconds(3)));
    EXPECT_TRUE(windows_->BringToFront(second.Id()));
    EXPECT_TRUE(zr::test::WaitUntil([&] { return windows_->ActiveWindow() == second.Id() && frontOf(second.Id()); }, std::chrono::seconds(3)));

    // The request succeeds here because a manager is there to carry it out; without one it is
    // expected to return false.
    EXPECT_TRUE(windows_->SetTopmost(first.Id(), true));
    EXPECT_TRUE(zr::test::WaitUntil([&] { return Describe(first.Id(), &info) && info.topmost; }, std::chrono::seconds(3)));
    EXPECT_TRUE(windows_->SetTopmost(first.Id(), false));
    EXPECT_TRUE(zr::test::WaitUntil([&] { return Describe(first.Id(), &info) && !info.topmost; }, std::chrono::seconds(3)));

    second.Iconify();
    EXPECT_TRUE(zr::test::WaitUntil([&] { return Describe(second.Id(), &info) && info.minimized; }, std::chrono::seconds(3)));
    // Starts from the iconified state confirmed just above, so a window that was never minimised
    // cannot pass.
    EXPECT_TRUE(windows_->BringToFront(second.Id()));
    EXPECT_TRUE(zr::test::WaitUntil([&] { return Describe(second.Id(), &info) && !info.minimized; }, std::chrono::seconds(3)))
        << "bringing to front restores a minimised window";
}

}  // namespace
}  // namespace zr::os
