// The extended screen as the virtual monitor program lays it out: a
// monitor right above the primary one. Runs on a 1920x2160 Xvfb screen cut
// into two RandR monitors by the test.
#include "platform/ZRMediaPlayService/media/CaptureWindowList.h"
#include "platform/ZRMediaPlayService/media/StreamPipeline.h"
#include "platform/ZRMediaPlayService/media/tests/VideoStreamProbe.h"
#include "platform/os/windowsystem/X11WindowSystem.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace zr::media {
namespace {

using testing::Near;
using zr::os::WindowRect;
using zr::os::testing::X11TestWindow;

// Runs a program found on PATH and waits for it to end. The result is true only if it started,
// exited by itself and gave status 0, so a missing xrandr fails the assertion just as a refused
// monitor does. The arguments come by value because posix_spawnp takes writable char pointers, and
// data() gives those into this copy.
bool RunCommand(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    // posix_spawnp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
           waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Drops both reports: the test judges by the result of StartOnSocket and by the frames that reach
// the probe.
class NoReports : public StreamPipelineObserver {
public:
    void OnStreamStarted(int, int) override {}
    void OnStreamFailed(StreamFailure, AreaResult) override {}
};

TEST(ExtendedScreen, TheMonitorAboveThePrimaryIsCastAndListed) {
    auto windows = std::shared_ptr<zr::os::WindowSystem>(zr::os::OpenX11WindowSystem());
    ASSERT_TRUE(windows);
    ASSERT_EQ(windows->DesktopBounds(), (WindowRect{0, 0, 1920, 2160})) << "needs a 1920x2160 screen";
    // Pixels over millimetres, then the offset: 1920 by 1080 at +0+1080 is the rectangle from (0,
    // 1080) to (1920, 2160). The one output goes to this monitor, so EXTENDED is made with none.
    ASSERT_TRUE(RunCommand({"xrandr", "--setmonitor", "PRIMARY", "1920/508x1080/286+0+1080", "screen"}));
    ASSERT_TRUE(RunCommand({"xrandr", "--setmonitor", "EXTENDED", "1920/508x1080/286+0+0", "none"}));
    X11TestWindow upper(0, 0, 1920, 1080, 0x2040e0, "On the extended screen");
    X11TestWindow lower(0, 1080, 1920, 1080, 0xe0a020, "On the primary screen");
    ASSERT_TRUE(upper.Ok() && lower.Ok());
    // This point lies in the lower monitor, so the pointer is not in the picture being checked.
    zr::os::testing::WarpPointer(1910, 2150);

    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    testing::VideoStreamProbe probe(fds[1]);
    NoReports observer;
    StreamPipeline pipeline(windows, [] { return CreateScreenCapturer(); }, &observer);
    ASSERT_TRUE(pipeline.StartOnSocket(fds[0], {CaptureTarget::Kind::ExtendedScreen, 0}, {}));
    ASSERT_TRUE(probe.WaitForFrames(3, 10000));
    for (const auto& f : probe.Frames()) {
        EXPECT_EQ(f.width, 1920);
        EXPECT_EQ(f.height, 1080);
        // The upper window's 0x2040e0 as red, green and blue, with room for coding loss. The lower
        // window's 0xe0a020 is 192, 96 and 192 away, so a cast of the wrong monitor cannot pass.
        EXPECT_TRUE(Near(f.centre, {0x20, 0x40, 0xe0}, 12)) << f.centre.r << "," << f.centre.g << "," << f.centre.b;
    }
    pipeline.Stop();
    pipeline.Join();

    const auto list = BuildCaptureWindowList(*windows, nullptr, "", 0);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ((WindowRect{list[0].left, list[0].top, list[0].right, list[0].bottom}),
              (WindowRect{0, 1080, 1920, 2160}))
        << "the desktop entry is the primary monitor alone";
    EXPECT_EQ((WindowRect{list[1].left, list[1].top, list[1].right, list[1].bottom}),
              (WindowRect{0, 0, 1920, 1080}));
}

}  // namespace
}  // namespace zr::media
