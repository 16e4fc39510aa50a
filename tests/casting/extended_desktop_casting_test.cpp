// Casting with two monitors: on Xorg with the dummy driver the virtual
// monitor program, started as the GUI program starts it, makes its monitor
// above the primary one. "Mirror Extend" sends that monitor, "Mirror
// Desktop" the primary one alone.
#include "tests/casting/CastingSessionFixture.h"

#include "platform/os/windowsystem/MonitorLayout.h"
#include "platform/os/windowsystem/X11WindowSystem.h"
#include "tests/support/Wait.h"
#include "tests/support/TemporaryFolder.h"

#include <sys/stat.h>

namespace {

using zr::os::WindowRect;

// Connects to the display anew on each call, so a polling caller sees the layout as it is at that
// moment. Without a display the list is empty, and a check on its size fails instead of a null
// pointer being read.
std::vector<zr::os::MonitorInfo> Monitors()
{
    auto windows = zr::os::OpenX11WindowSystem();
    return windows ? windows->Monitors() : std::vector<zr::os::MonitorInfo>{};
}

// Points XDG_RUNTIME_DIR at a folder of the test's own before the base set-up runs, so that
// programs started from then on inherit it.
class ExtendedDesktopCastingTest : public CastingSessionTest {
protected:
    void SetUp() override
    {
        runtime_ = temporary_.Path();
        // The XDG base directory specification wants this folder open to its owner alone.
        chmod(runtime_.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        CastingSessionTest::SetUp();
    }
    void TearDown() override
    {
        CastingSessionTest::TearDown();
        // Also reached when a failed ASSERT has left the test body before its own call.
        ZRConfigSys::CloseExtendScreenExe();
    }
    zr::test::TemporaryFolder temporary_{"zr-extended"};
    std::string runtime_;
};

TEST_F(ExtendedDesktopCastingTest, MirrorExtendSendsTheVirtualMonitorAndMirrorDesktopThePrimary)
{
    ASSERT_EQ(Monitors().size(), 1u);
    ASSERT_TRUE(ZRConfigSys::StartExtendScreenExe());
    ASSERT_TRUE(zr::test::WaitUntil([] { return !zr::os::FindExtendedScreen(Monitors()).IsEmpty(); }, std::chrono::seconds(40)))
        << "the virtual monitor appears above the primary one";
    const WindowRect extended = zr::os::FindExtendedScreen(Monitors());
    const WindowRect primary = zr::os::FindPrimaryScreen(Monitors());
    ASSERT_EQ(extended, (WindowRect{0, 0, 1920, 1080}));
    // The rectangles hold left, top, right and bottom: the primary has moved down by 1080 and is
    // 2160 - 1080 = 1080 high.
    ASSERT_EQ(primary, (WindowRect{0, 1080, 1920, 2160}));

    X11TestWindow upper(extended.left, extended.top, 1920, 1080, 0x2040e0, "On the virtual monitor");
    X11TestWindow lower(primary.left, primary.top, 1920, 1080, 0xe0a020, "On the primary monitor");
    ASSERT_TRUE(upper.Ok() && lower.Ok());
    // Ten pixels inside the lower right corner of the primary monitor, far from the centre whose
    // colour is compared.
    zr::os::testing::WarpPointer(1910, 2150);

    Link();
    auto pictures = Cast(0, MirrorExtend);
    ASSERT_TRUE(pictures);
    ASSERT_TRUE(pictures->WaitForFrames(3, kWaitMs));
    for (const ProbedFrame& f : pictures->Frames()) {
        ASSERT_TRUE(f.decoded);
        EXPECT_EQ(f.width, 1920);
        EXPECT_EQ(f.height, 1080);
        EXPECT_TRUE(Near(f.centre, {0x20, 0x40, 0xe0}, 12)) << f.centre.r << "," << f.centre.g << "," << f.centre.b;
    }

    // Frames of the blue window may still arrive after the switch, so the search starts here and
    // the loop below judges only the orange ones.
    const size_t mark = pictures->FrameCount();
    client.streamPlay->SwitchSource(0, MirrorDesktop);
    auto orange = [](const ProbedFrame& f) { return Near(f.centre, {0xe0, 0xa0, 0x20}, 12); };
    ASSERT_TRUE(pictures->WaitForFrame(mark, orange, kWaitMs)) << "the desktop shows the primary monitor";
    const auto frames = pictures->Frames();
    for (size_t i = mark; i < frames.size(); ++i)
        if (orange(frames[i])) {
            EXPECT_EQ(frames[i].width, 1920);
            EXPECT_EQ(frames[i].height, 1080) << "the primary alone, not both monitors stacked";
        }
    client.streamPlay->StopPushingAndInform();

    ZRConfigSys::CloseExtendScreenExe();
    EXPECT_TRUE(zr::test::WaitUntil([] { return Monitors().size() == 1; }, std::chrono::seconds(40)));
    EXPECT_EQ(zr::os::FindPrimaryScreen(Monitors()), (WindowRect{0, 0, 1920, 1080})) << "the layout is back";
}

}  // namespace
