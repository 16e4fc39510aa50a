/*
 * Checks how monitors and windows become things that can be cast, using a made-up desktop in place
 * of a real one. FindExtendedScreen picks a monitor by its position, BuildCaptureWindowList makes
 * the list to choose from, and CaptureAreaResolver turns a chosen target into a rectangle or a
 * reason why there is none. The fixture fills one RecordingWindowSystem that the list and the
 * resolver both read, so what is listed and what is resolved can be compared for the same windows.
 */
#include "platform/ZRMediaPlayService/media/CaptureAreaResolver.h"
#include "platform/ZRMediaPlayService/media/CaptureWindowList.h"
#include "platform/os/windowsystem/RecordingWindowSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace zr::media {
namespace {

using zr::os::MonitorInfo;
using zr::os::RecordingWindowSystem;
using zr::os::WindowInfo;
using zr::os::WindowRect;

TEST(FindExtendedScreen, TakesOnlyTheMonitorRightAboveThePrimary) {
    const WindowRect primary{0, 1080, 1920, 2160};
    struct Case {
        const char* name;
        std::vector<MonitorInfo> monitors;
        WindowRect expected;
    };
    // An empty rectangle means that no monitor qualifies. In both matches the bottom edge is 1080,
    // exactly the primary's top; width and left edge may differ. Without a primary there is
    // nothing to be above, even if the positions fit.
    const Case cases[] = {
        {"above", {{primary, true}, {{0, 0, 1920, 1080}, false}}, {0, 0, 1920, 1080}},
        {"above, smaller and shifted", {{{100, 360, 1380, 1080}, false}, {primary, true}},
         {100, 360, 1380, 1080}},
        {"beside", {{primary, true}, {{1920, 1080, 3840, 2160}, false}}, {}},
        {"below", {{primary, true}, {{0, 2160, 1920, 3240}, false}}, {}},
        {"alone", {{primary, true}}, {}},
        {"no primary", {{primary, false}, {{0, 0, 1920, 1080}, false}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindExtendedScreen(c.monitors), c.expected) << c.name;
}

class WindowListTest : public ::testing::Test {
protected:
    WindowListTest() : windows_(std::make_shared<RecordingWindowSystem>()) {
        windows_->SetMonitors({{{0, 1080, 1920, 2160}, true}, {{0, 0, 1920, 1080}, false}});
        // Each window stands for one rule: 11 is ordinary, 12 belongs to process 42, which the
        // list test names as its own, 13 has no title and 14 is minimized.
        windows_->SetWindows({
            {11, "Editor", "Editor", 500, {10, 1100, 810, 1700}, false, false},
            {12, "Own toolbar", "QuorvelDorud", 42, {0, 1080, 100, 1120}, false, false},
            {13, "", "Helper", 501, {0, 0, 5, 5}, false, false},
            {14, "Player", "Player", 502, {100, 100, 300, 300}, true, false},
        });
    }
    std::shared_ptr<RecordingWindowSystem> windows_;
};

TEST_F(WindowListTest, ScreensFirstThenTitledForeignWindows) {
    // Process 42 drops window 12 and the missing title drops 13, which leaves two screens and two
    // windows.
    const auto list = BuildCaptureWindowList(*windows_, nullptr, "", 42);
    ASSERT_EQ(list.size(), 4u);
    // The desktop entry is the primary monitor, not the stack of both.
    EXPECT_EQ((WindowRect{list[0].left, list[0].top, list[0].right, list[0].bottom}),
              (WindowRect{0, 1080, 1920, 2160}));
    EXPECT_EQ((WindowRect{list[1].left, list[1].top, list[1].right, list[1].bottom}),
              (WindowRect{0, 0, 1920, 1080}));
    // The index is the monitor's place in the window system's own order, where the primary is 0.
    EXPECT_EQ(list[1].monitorIndex, 1);
    // Screens have no window behind them, so their handle is 0.
    EXPECT_EQ(list[0].hwnd, 0u);
    EXPECT_EQ(list[1].hwnd, 0u);

    EXPECT_EQ(list[2].hwnd, 11u);
    EXPECT_EQ(list[2].title, "Editor");
    EXPECT_EQ(list[2].className, "Editor");
    EXPECT_EQ(list[2].processId, 500);
    // An edge, not a width: the window is 800 wide and starts at 10.
    EXPECT_EQ(list[2].right, 810);
    EXPECT_EQ(list[2].monitorIndex, 0);
    EXPECT_FALSE(list[2].IsMinimized());
    EXPECT_FALSE(list[2].isDocumentApp);

    EXPECT_EQ(list[3].hwnd, 14u);
    // A minimized window stays in the list with its state, although resolving it yields no area.
    EXPECT_TRUE(list[3].IsMinimized());
}

TEST_F(WindowListTest, ResolvesEachKindOfTarget) {
    // The resolver shares the fixture's window system and looks at it on each call, so the changes
    // further down take effect without a new resolver.
    CaptureAreaResolver resolver(windows_);
    WindowRect area;
    EXPECT_EQ(resolver.Resolve({CaptureTarget::Kind::Desktop, 0}, &area), AreaResult::Ok);
    EXPECT_EQ(area, (WindowRect{0, 1080, 1920, 2160}));
    EXPECT_EQ(resolver.Resolve({CaptureTarget::Kind::ExtendedScreen, 0}, &area), AreaResult::Ok);
    EXPECT_EQ(area, (WindowRect{0, 0, 1920, 1080}));
    EXPECT_EQ(resolver.Resolve({CaptureTarget::Kind::Window, 11}, &area), AreaResult::Ok);
    EXPECT_EQ(area, (WindowRect{10, 1100, 810, 1700}));
    EXPECT_EQ(resolver.Resolve({CaptureTarget::Kind::Window, 14}, &area),
              AreaResult::WindowMinimized);
    // No window has the number 99, as when a window is closed after it was chosen.
    EXPECT_EQ(resolver.Resolve({CaptureTarget::Kind::Window, 99}, &area), AreaResult::WindowGone);

    // A window partly off the desktop is cut to what can be seen.
    windows_->SetWindows({{21, "Half out", "", 0, {1800, 2000, 2100, 2300}, false, false},
                          {22, "All out", "", 0, {3000, 3000, 3100, 3100}, false, false}});
    EXPECT_EQ(resolver.Resolve({CaptureTarget::Kind::Window, 21}, &area), AreaResult::Ok);
    // Right and bottom are cut from 2100 and 2300 to the desktop's 1920 and 2160, which leaves 120
    // by 160. Window 22 begins beyond both edges, so nothing of it remains.
    EXPECT_EQ(area, (WindowRect{1800, 2000, 1920, 2160}));
    EXPECT_EQ(resolver.Resolve({CaptureTarget::Kind::Window, 22}, &area), AreaResult::OffScreen);

    windows_->SetMonitors({{{0, 0, 1920, 1080}, true}});
    // With the upper monitor taken away the resolver says so, and does not fall back to the
    // primary.
    EXPECT_EQ(resolver.Resolve({CaptureTarget::Kind::ExtendedScreen, 0}, &area),
              AreaResult::NoExtendedScreen);
}

}  // namespace
}  // namespace zr::media
