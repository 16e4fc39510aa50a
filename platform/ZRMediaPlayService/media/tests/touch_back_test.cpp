/*
 * Follows a receiver's touches from the wire to the mouse. Serialized touch messages go into a
 * socket pair, the TouchBackChannel cuts them out of the byte stream, asks a callback for the
 * current TouchPointMapper and turns each point into calls on an input injector. The mapper's
 * arithmetic is tested by itself first; then a recording injector shows the exact order of calls,
 * and last the system's injector moves the real X pointer.
 */
#include "platform/ZRMediaPlayService/media/TouchBackChannel.h"
#include "YFProtocol/YFProtocol.h"
#include "platform/os/input/RecordingInputInjector.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"
#include "shared/messages/ControlMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace zr::media {
namespace {

using zr::os::RecordingInputInjector;
using zr::os::WindowRect;

// A picture of 960x540 showing the desktop's right half of a 3840x1080
// desktop whose primary screen is the left one.
TouchPointMapper HalfScaledMapper() {
    // The desktop area shown, the picture's width and height, and the primary screen. 1920 desktop
    // pixels on 960 picture pixels make a factor of 2 both ways.
    return {{1920, 0, 3840, 1080}, 960, 540, {0, 0, 1920, 1080}};
}

TEST(TouchPointMapper, PutsPicturePointsOnTheDesktopAndBack) {
    struct Case {
        int x, y;
        int desktopX, desktopY;
    };
    // (480, 270) gives 1920 + 480 * 2 = 2880 and 540. (5000, -3) lies outside and is first pulled
    // to the picture's edge (959, 0), which gives 3838 and 0.
    const Case cases[] = {
        {0, 0, 1920, 0}, {480, 270, 2880, 540}, {959, 539, 3838, 1078}, {5000, -3, 3838, 0}};
    const TouchPointMapper mapper = HalfScaledMapper();
    for (const auto& c : cases) {
        int x = 0, y = 0;
        mapper.ToDesktop(c.x, c.y, &x, &y);
        EXPECT_EQ(x, c.desktopX) << c.x;
        EXPECT_EQ(y, c.desktopY) << c.y;
        // The injector's own rule, origin + floor(units * size / 65536),
        // must land on that very pixel.
        int ux = 0, uy = 0;
        // The units count 65536 to the primary screen's width, so points right of it exceed 65536.
        // They must be rounded up: 3838 * 65536 / 1920 is 131003.7, and 131003 would come back as
        // pixel 3837, while 131004 gives 3838.
        mapper.ToAbsolute(c.x, c.y, &ux, &uy);
        EXPECT_EQ(int(std::floor(ux * 1920.0 / 65536)), c.desktopX) << c.x;
        EXPECT_EQ(int(std::floor(uy * 1080.0 / 65536)), c.desktopY) << c.y;
    }
}

std::string Wire(int8_t action, int x, int y) {
    auto touch = std::make_shared<SDK_Control::TouchMessage>();
    touch->cmdType = 3;
    touch->cmdNum = 31;
    touch->Action = action;
    touch->TouchX = x;
    touch->TouchY = y;
    auto buffer = YFProtocol::Serialize(touch, true);
    // The size is passed along because the serialized bytes may contain zeros, at which a plain C
    // string would end.
    return std::string(buffer->data, size_t(buffer->size));
}

TEST(TouchBackChannel, InjectsTheReceiversTouchesAndSkipsTheRest) {
    auto injector = std::make_shared<RecordingInputInjector>();
    bool closed = false;
    std::mutex mutex;
    std::condition_variable changed;
    // The picture is as large as the screen, so touch coordinates are desktop pixels here.
    TouchBackChannel channel(
        injector, [](TouchPointMapper* m) { *m = {{0, 0, 1920, 1080}, 1920, 1080, {0, 0, 1920, 1080}}; return true; },
        [&] {
            std::lock_guard<std::mutex> lock(mutex);
            closed = true;
            changed.notify_all();
        });
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    ASSERT_TRUE(channel.StartOnSocket(fds[1]));

    // A well-formed message of another kind, placed between touches: the channel has to step over
    // it without losing its place in the stream.
    auto volume = std::make_shared<SDK_Control::VolumeControlMessage>();
    volume->cmdType = 3;
    volume->cmdNum = 62;
    auto other = YFProtocol::Serialize(volume, true);
    std::string bytes = Wire(TouchBackChannel::kDown, 960, 540) + std::string(other->data, size_t(other->size)) +
                        Wire(TouchBackChannel::kMove, 5000, 5000) +  // outside: skipped
                        Wire(TouchBackChannel::kMove, 0, 1079) + Wire(TouchBackChannel::kUp, 0, 1079) +
                        Wire(TouchBackChannel::kDown, 10, 10);
    // Written in two parts cut inside an envelope.
    const size_t cut = bytes.size() / 2 + 1;
    ASSERT_EQ(write(fds[0], bytes.data(), cut), ssize_t(cut));
    // Gives the channel time to read the first part alone, so that it has to keep half an envelope
    // until the rest comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(write(fds[0], bytes.data() + cut, bytes.size() - cut), ssize_t(bytes.size() - cut));
    // Down, up and down again make two calls each, a move and a button, and the one move inside
    // the picture makes one: seven. The eighth comes only after the close below.
    ASSERT_TRUE(injector->WaitForCalls(7, std::chrono::seconds(5)));

    // The receiver leaves with the button down: it is released.
    close(fds[0]);
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return closed; }));
    }
    channel.Join();
    // Pixels in units, rounded up: 960 of 1920 is 32768, 1079 of 1080 is 65475.3 and so 65476, and
    // (10, 10) becomes 342 and 607. The last release has no move before it, as no touch caused it.
    EXPECT_EQ(injector->Calls(), (std::vector<std::string>{
                                     "MoveTo 32768 32768", "Press Left", "MoveTo 0 65476",
                                     "MoveTo 0 65476", "Release Left", "MoveTo 342 607",
                                     "Press Left", "Release Left"}));
}

// Needs a running X server, since the pointer is moved and read back there. The factor is 2, so
// (320, 90) lands on 100 + 640 = 740 and 200 + 180 = 380.
TEST(TouchBackChannel, MovesTheXPointer) {
    auto injector = std::shared_ptr<zr::os::InputInjector>(zr::os::CreateSystemInputInjector());
    TouchBackChannel channel(injector, [](TouchPointMapper* m) {
        // A 640x360 picture of a window at (100, 200) of 1280x720.
        *m = {{100, 200, 1380, 920}, 640, 360, {0, 0, 1920, 1080}};
        return true;
    });
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    ASSERT_TRUE(channel.StartOnSocket(fds[1]));
    const std::string move = Wire(TouchBackChannel::kMove, 320, 90);
    ASSERT_EQ(write(fds[0], move.data(), move.size()), ssize_t(move.size()));
    int x = -1, y = -1;
    // The touch passes through the channel's own thread and the X server, so the position is
    // polled for about two seconds at most.
    for (int i = 0; i < 200 && !(x == 740 && y == 380); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(zr::os::testing::QueryPointer(&x, &y));
    }
    EXPECT_EQ(x, 740);
    EXPECT_EQ(y, 380);
    close(fds[0]);
}

}  // namespace
}  // namespace zr::media
