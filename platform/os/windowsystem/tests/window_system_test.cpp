#include "platform/os/windowsystem/RecordingWindowSystem.h"
#include "platform/os/windowsystem/X11WindowSystem.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zr::os {
namespace {

using testing::X11TestWindow;

// Keeps the list's order, so positions in the result can be compared as stacking positions.
std::vector<WindowId> Ids(const std::vector<WindowInfo>& windows) {
    std::vector<WindowId> ids;
    for (const auto& w : windows)
        ids.push_back(w.id);
    return ids;
}

TEST(X11WindowSystem, ListsDescribesAndRaisesWindows) {
    auto windows = OpenX11WindowSystem();
    ASSERT_TRUE(windows);
    X11TestWindow first(100, 50, 300, 200, 0xff0000, "First window");
    X11TestWindow second(150, 80, 200, 100, 0x00ff00, "Zweites Fenster \xc3\xa4");
    ASSERT_TRUE(first.Ok() && second.Ok());

    auto list = windows->ListWindows();
    auto ids = Ids(list);
    // Holds ids by reference, so after ids is reassigned below it searches the new list. A missing
    // id gives ids.size(), which the two assertions rule out first.
    auto at = [&](WindowId id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    ASSERT_LT(at(second.Id()), long(ids.size()));
    ASSERT_LT(at(first.Id()), long(ids.size()));
    EXPECT_LT(at(second.Id()), at(first.Id())) << "front-most first";

    WindowInfo info;
    ASSERT_TRUE(windows->Describe(first.Id(), &info));
    EXPECT_EQ(info.title, "First window");
    EXPECT_EQ(info.className, "TestWindow");
    // The test window publishes the pid of this very process, as it is created here.
    EXPECT_EQ(info.processId, int32_t(getpid()));
    // Bounds are edges, not sizes: 100 + 300 = 400 and 50 + 200 = 250, with no frame added.
    EXPECT_EQ(info.bounds, (WindowRect{100, 50, 400, 250}));
    EXPECT_FALSE(info.minimized);
    ASSERT_TRUE(windows->Describe(second.Id(), &info));
    // The two escaped bytes are one UTF-8 letter and have to come back unchanged.
    EXPECT_EQ(info.title, "Zweites Fenster \xc3\xa4");

    EXPECT_TRUE(windows->BringToFront(first.Id()));
    ids = Ids(windows->ListWindows());
    // The second window was in front before, so the order must really have turned round.
    EXPECT_LT(at(first.Id()), at(second.Id()));
    EXPECT_EQ(windows->ActiveWindow(), first.Id());

    // No window manager runs under the test's Xvfb, so nobody keeps a
    // window above: the request says so instead of pretending.
    EXPECT_FALSE(windows->SetTopmost(second.Id(), true));

    // Holds only if the test's X screen is 1920 by 1080.
    EXPECT_EQ(windows->DesktopBounds(), (WindowRect{0, 0, 1920, 1080}));
    auto monitors = windows->Monitors();
    ASSERT_FALSE(monitors.empty());
    EXPECT_TRUE(monitors.front().primary);
}

TEST(X11WindowSystem, AWindowThatIsGoneIsNoWindow) {
    auto windows = OpenX11WindowSystem();
    ASSERT_TRUE(windows);
    X11TestWindow window(10, 10, 50, 50, 0x0000ff, "Short-lived");
    // Taken before Destroy, after which Id() returns 0.
    const WindowId id = window.Id();
    EXPECT_TRUE(windows->IsWindow(id));
    window.Destroy();
    EXPECT_FALSE(windows->IsWindow(id));
    WindowInfo info;
    EXPECT_FALSE(windows->Describe(id, &info));
    EXPECT_FALSE(windows->BringToFront(id));
    // 0 is X's None and never names a window.
    EXPECT_FALSE(windows->IsWindow(0));
    auto ids = Ids(windows->ListWindows());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0);
}

TEST(X11WindowSystem, NoDisplayGivesNoWindowSystem) {
    // Relies on no X server listening under this display number.
    EXPECT_EQ(OpenX11WindowSystem(":4242"), nullptr);
}

TEST(RecordingWindowSystem, RecordsRequestsAndReordersOnBringToFront) {
    RecordingWindowSystem windows;
    windows.SetWindows({{7, "seven", "", 0, {0, 0, 10, 10}, false, false},
                        {9, "nine", "", 0, {5, 5, 20, 20}, true, false}});
    // The first window of the list counts as the active one.
    EXPECT_EQ(windows.ActiveWindow(), 7u);
    EXPECT_TRUE(windows.BringToFront(9));
    // An unknown id is refused but still recorded, which is why 3 appears in the list of requests
    // below.
    EXPECT_FALSE(windows.BringToFront(3));
    EXPECT_EQ(windows.ActiveWindow(), 9u);
    WindowInfo info;
    ASSERT_TRUE(windows.Describe(9, &info));
    EXPECT_FALSE(info.minimized);
    EXPECT_TRUE(windows.SetTopmost(7, true));
    EXPECT_EQ(windows.BroughtToFront(), (std::vector<WindowId>{9, 3}));
    EXPECT_EQ(windows.TopmostRequests(), (std::vector<std::pair<WindowId, bool>>{{7, true}}));
    windows.SetMonitors({{{0, 0, 1920, 1080}, true}, {{0, -1080, 1920, 0}, false}});
    // The desktop is the box around both monitors. The second lies above the first, from -1080 to
    // 0, so the top is negative and the total height 2160.
    EXPECT_EQ(windows.DesktopBounds(), (WindowRect{0, -1080, 1920, 1080}));
    windows.RemoveWindow(7);
    EXPECT_FALSE(windows.IsWindow(7));
}

}  // namespace
}  // namespace zr::os
