/*
 * Runs a real RemoteControlServer on a loopback port with recording fakes for input and audio, and
 * checks what each message makes it do. Most tests send through the RemoteControlClient; raw
 * sockets serve for frames and disconnects the client would not produce. The server works on its
 * own while the test thread goes on, so results are awaited, either by polling or with a fence
 * message that marks the end of a batch. The fixture puts in the fakes before the server starts
 * and takes them out after it is gone. The last test calls the page key helpers without a server.
 */
#include "ZRKTRemoteControlTool/RemoteControlClient.h"
#include "ZRKTRemoteControlTool/RemoteControlServer.h"
#include "ZRKTRemoteControlTool/ZRAudioDeviceUtils.h"
#include "ZRKTRemoteControlTool/ZRKeyboardUtils.h"
#include "platform/ZRControlMessage/ControlProtocolSdk.h"
#include "platform/ZRTools/ExtendScreenMonitor.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/ZRUtils/ZRPPTHelper.h"
#include "platform/os/audio/FakeAudioDeviceSystem.h"
#include "platform/os/input/RecordingInputInjector.h"

#include "LogCapture.h"
#include "tests/support/Wait.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace Control_Message;

const zr::os::SoundDevice kVirtualDevice{"root\\qnvad", false, "qnvad"};

// A raw connection to the server, for frames the client never sends.
int ConnectTo(int port)
{
    // The caller owns the returned socket and closes it. A refused connection gives -1 with
    // nothing left open.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void SendRecord(int fd, const std::shared_ptr<ControlMessageHeader>& record)
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
    // would end the test program. The fatal assert leaves only this helper, so the calling test
    // goes on after a failure.
    const auto frame = ControlProtocolSdk::FrameToBuffer(record);
    ASSERT_EQ(send(fd, frame->data, frame->size, MSG_NOSIGNAL), frame->size);
}

using zr::test::WaitUntil;

class RemoteControlServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home_ = temporary_.Path();
        // The settings folder is redirected before Unload and the first write, and the fakes are
        // in place before the server can take a connection.
        setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
        ZRConfigSys::Unload();
        ZRConfigSys::SetExtendScreen(false);
        zr::os::SetAudioDeviceSystem(audio_);
        // The detector and the monitor source capture this fixture, so TearDown has to remove them
        // before the fixture is destroyed.
        ZRPPTHelper::SetDetector([this](bool) { return slideShow_.load(); });
        ExtendScreenMonitor::SetMonitorSource([this] {
            std::lock_guard<std::mutex> lock(layoutMutex_);
            return monitors_;
        });
        server_ = std::make_unique<RemoteControlServer>(injector_);
        port_ = server_->StartServer();
        // StartServer reports the port, with 0 for failure. Start comes only after this check, and
        // a failure here skips the test body.
        ASSERT_NE(port_, 0);
        server_->Start();
    }

    void TearDown() override
    {
        // The order matters: a client that leaves makes the server restore and disable the audio,
        // so the client and then the server must be gone before the fake audio system is taken
        // out.
        RemoteControlClient::Destory();
        server_.reset();
        ZRPPTHelper::SetDetector(nullptr);
        ExtendScreenMonitor::SetMonitorSource(nullptr);
        zr::os::SetAudioDeviceSystem(nullptr);
        ZRConfigSys::Unload();
    }

    RemoteControlClient* ConnectedClient()
    {
        RemoteControlClient* client = RemoteControlClient::Instace();
        client->Start(port_);
        // Being connected is not enough. The hello also runs two installer steps, and a test that
        // clears or compares the audio calls must not meet them halfway. A timeout is recorded as
        // a failure, but the client is returned all the same.
        EXPECT_TRUE(WaitUntil([&] { return server_->ClientConnected(); }));
        EXPECT_TRUE(WaitUntil([&] { return audio_->Calls().size() >= 2; }));  // the hello's
        return client;
    }

    // Sends a relative move no case sends as a fence and waits for it:
    // everything sent before has been handled. Returns the injector calls
    // before the fence.
    static constexpr int kFence = 12345;
    std::vector<std::string> CallsUpToFence(RemoteControlClient* client)
    {
        // Works because one connection delivers its messages in order. The text compared below
        // spells out kFence, so both must change together. Clearing the injector at the end lets
        // the next batch start from an empty list.
        client->MouseMove(false, kFence, -kFence);
        EXPECT_TRUE(WaitUntil([&] {
            const auto calls = injector_->Calls();
            return !calls.empty() && calls.back() == "MoveBy 12345 -12345";
        }));
        auto calls = injector_->Calls();
        if (!calls.empty())
            calls.pop_back();
        injector_->Clear();
        return calls;
    }

    zr::test::TemporaryFolder temporary_{"zr-remote"};
    std::string home_;
    std::shared_ptr<zr::os::RecordingInputInjector> injector_ =
        std::make_shared<zr::os::RecordingInputInjector>(zr::os::ScreenSize{1920, 1080});
    std::shared_ptr<zr::os::FakeAudioDeviceSystem> audio_ =
        std::make_shared<zr::os::FakeAudioDeviceSystem>(kVirtualDevice);
    std::atomic<bool> slideShow_{false};
    // Guards monitors_, which the server may read through the monitor source while the test
    // changes it.
    std::mutex layoutMutex_;
    std::vector<zr::os::MonitorInfo> monitors_{{{0, 0, 1920, 1080}, true}};
    std::unique_ptr<RemoteControlServer> server_;
    int port_ = 0;
};

// One batch of messages and its expected effect. The calls are compared in every case, while an
// empty list of logs means that the log is not checked, not that it must be empty.
struct InjectionCase {
    const char* name;
    bool slideShow;
    bool extendScreen;
    std::function<void(RemoteControlClient&)> send;
    std::vector<std::string> calls;
    std::vector<std::string> logs;  // the server's lines, in order
};

// Logged once for each absolute position that is mapped while the primary screen is the target.
// Relative messages and the extended screen do not produce it.
const char P[] = "RemoteControlServer::ChangeXY: Current is Primary";

std::string Parse(const std::string& text) { return "RemoteControlServer::TryParse: " + text; }

const std::vector<InjectionCase>& InjectionCases()
{
    static const std::vector<InjectionCase> cases = {
        {"absolute left press and release", false, false,
         [](RemoteControlClient& c) {
             // With the primary screen as target the position reaches MoveTo unchanged, and the
             // move comes before the button so that the press lands there. The press logs its
             // position a second time after the mapping; the release does not.
             c.MouseLeftBtnPress(true, 100, 200);
             c.MouseLeftBtnRelease(true, 300, 400);
         },
         {"ShowCursor", "MoveTo 100 200", "Press Left", "ShowCursor", "MoveTo 300 400", "Release Left"},
         {Parse("Mouse left button press, x:100 y:200"), P,
          Parse("Mouse left button press ChangeXY, x:100 y:200"),
          Parse("Mouse left button release, x:300 y:400"), P}},
        {"relative left press and release", false, false,
         [](RemoteControlClient& c) {
             // The 7 and 8 have no effect: a relative button acts where the cursor is, so there is
             // no MoveTo and no position in the log.
             c.MouseLeftBtnPress(false, 7, 8);
             c.MouseLeftBtnRelease(false, 7, 8);
         },
         {"ShowCursor", "Press Left", "ShowCursor", "Release Left"},
         {Parse("Mouse left button press"), Parse("Mouse left button release")}},
        {"right press and release", false, false,
         [](RemoteControlClient& c) {
             c.MouseRightBtnPress(true, 10, 20);
             c.MouseRightBtnRelease(true, 30, 40);
             c.MouseRightBtnPress(false, 0, 0);
             c.MouseRightBtnRelease(false, 0, 0);
         },
         {"ShowCursor", "MoveTo 10 20", "Press Right", "ShowCursor", "MoveTo 30 40", "Release Right",
          "ShowCursor", "Press Right", "ShowCursor", "Release Right"},
         {Parse("Mouse right button press, x:10 y:20"), P, Parse("Mouse right button release, x:30 y:40"),
          P, Parse("Mouse right button press"), Parse("Mouse right button release")}},
        {"moves", false, false,
         [](RemoteControlClient& c) {
             // Only the absolute move shows the cursor first. The relative one goes straight to
             // MoveBy, which is why the fence adds just one call.
             c.MouseMove(true, 10, 20);
             c.MouseMove(false, -5, 7);
         },
         {"ShowCursor", "MoveTo 10 20", "MoveBy -5 7"},
         {Parse("Mouse move, x:10 y:20"), P, Parse("Mouse move, x:-5 y:7")}},
        {"clicks", false, false,
         [](RemoteControlClient& c) {
             // A relative click does not show the cursor, unlike a relative press or release.
             c.MouseLeftBtnClick(true, 1, 2);
             c.MouseLeftBtnClick(false, 0, 0);
             c.MouseRightBtnClick(true, 3, 4);
             c.MouseRightBtnClick(false, 0, 0);
         },
         {"ShowCursor", "MoveTo 1 2", "Press Left", "Release Left", "Press Left", "Release Left",
          "ShowCursor", "MoveTo 3 4", "Press Right", "Release Right", "Press Right", "Release Right"},
         {Parse("Mouse left button click, x:1 y:2"), P, Parse("Mouse left button click"),
          Parse("Mouse right button click, x:3 y:4"), P, Parse("Mouse right button click")}},
        {"double clicks", false, false,
         [](RemoteControlClient& c) {
             // The absolute form moves again before its second click, but the position is mapped
             // only once, as the single ChangeXY line shows.
             c.MouseLeftBtnDoubleClick(true, 5, 6);
             c.MouseLeftBtnDoubleClick(false, 0, 0);
         },
         {"ShowCursor", "MoveTo 5 6", "Press Left", "Release Left", "MoveTo 5 6", "Press Left",
          "Release Left", "Press Left", "Release Left", "Press Left", "Release Left"},
         {Parse("Mouse left button double click, x:5 y:6"), P, Parse("Mouse left button double click")}},
        // 65535 / 65535 * 1920 / 65535 * 1080 * 120 = 3796.9
        {"wheel", false, false, [](RemoteControlClient& c) { c.MouseWheel(true, 0, 65535); },
         {"ShowCursor", "Wheel 3796"}, {Parse("Mouse wheel: 65535")}},
        {"wheel while a button is held lets the left button go", false, false,
         [](RemoteControlClient& c) {
             // The first wheel message finds a button held and sends a left release before it
             // scrolls; the second one only scrolls. The amount is cut toward zero: 6553 / 65535 *
             // 1920 / 65535 * 1080 * 120 = 379.66, which gives 379 and, with the sign turned, -379
             // rather than -380.
             c.MouseRightBtnPress(false, 0, 0);
             c.MouseWheel(false, 0, -6553);
             c.MouseWheel(false, 0, 6553);
         },
         {"ShowCursor", "Press Right", "ShowCursor", "Release Left", "ShowCursor", "Wheel -379",
          "ShowCursor", "Wheel 379"},
         {Parse("Mouse right button press"), Parse("Mouse wheel: -6553"), Parse("Mouse wheel: 6553")}},
        {"cursor steps", false, false,
         [](RemoteControlClient& c) {
             // Directions 1 to 4 step left, up, right and down by 10. The values on either side, 0
             // and 5, inject nothing.
             for (int direction : {1, 2, 3, 4, 0, 5})
                 c.CursorMove(direction);
         },
         {"MoveBy -10 0", "MoveBy 0 -10", "MoveBy 10 0", "MoveBy 0 10"}, {}},
        {"slide show: a tap is the next page", true, false,
         [](RemoteControlClient& c) {
             // The finger travels 200 right and 100 down, yet the result is the next page, where a
             // longer swipe to the right would give the previous one. So a short distance is taken
             // as a tap whatever its direction. Press and move are swallowed but still logged.
             c.MouseLeftBtnPress(true, 1000, 1000);
             c.MouseMove(true, 1100, 1050);
             c.MouseLeftBtnRelease(true, 1200, 1100);
         },
         {"Key Right"},
         {Parse("Mouse left button press, x:1000 y:1000"), P,
          Parse("Mouse left button press ChangeXY, x:1000 y:1000"), Parse("Mouse move, x:1100 y:1050"), P,
          Parse("Mouse left button release, x:1200 y:1100"), P}},
        {"slide show: a swipe to the right is the previous page", true, false,
         [](RemoteControlClient& c) {
             // 4000 across and 500 down is a slope of 0.125, flat enough for a swipe. Moving right
             // gives Key Left.
             c.MouseLeftBtnPress(true, 1000, 1000);
             c.MouseLeftBtnRelease(true, 5000, 1500);
         },
         {"Key Left"}, {}},
        {"slide show: a swipe to the left is the next page", true, false,
         [](RemoteControlClient& c) {
             // 4900 to the left and 200 down: flat again, and the sign of the horizontal distance
             // now picks Key Right.
             c.MouseLeftBtnPress(true, 5000, 1000);
             c.MouseLeftBtnRelease(true, 100, 1200);
         },
         {"Key Right"}, {}},
        {"slide show: a steep swipe is nothing", true, false,
         [](RemoteControlClient& c) {
             // The first pair is exactly vertical, so the horizontal distance is 0 and must not
             // upset the slope. The second is only just too steep, as the tangent of 30 degrees is
             // about 0.5774.
             c.MouseLeftBtnPress(true, 1000, 1000);
             c.MouseLeftBtnRelease(true, 1000, 5000);
             c.MouseLeftBtnPress(true, 1000, 1000);
             c.MouseLeftBtnRelease(true, 3000, 2200);  // 1200 / 2000 = 0.6
         },
         {}, {}},
        {"slide show: just inside 30 degrees still turns", true, false,
         [](RemoteControlClient& c) {
             c.MouseLeftBtnPress(true, 1000, 1000);
             c.MouseLeftBtnRelease(true, 3000, 2154);  // 1154 / 2000 = 0.577
         },
         {"Key Left"}, {}},
        {"slide show: an absolute right press ends the gesture", true, false,
         [](RemoteControlClient& c) {
             // The left press was held back as the start of a gesture. The right press drops that
             // gesture, so the left release that follows is injected as an ordinary one instead of
             // turning a page, although 200 by 100 would be a tap.
             c.MouseLeftBtnPress(true, 1000, 1000);
             c.MouseRightBtnPress(true, 1000, 1000);
             c.MouseLeftBtnRelease(true, 1200, 1100);
         },
         {"ShowCursor", "MoveTo 1000 1000", "Press Right", "ShowCursor", "MoveTo 1200 1100", "Release Left"},
         {}},
        {"slide show: relative buttons are not gestures", true, false,
         [](RemoteControlClient& c) {
             c.MouseLeftBtnPress(false, 0, 0);
             c.MouseLeftBtnRelease(false, 0, 0);
         },
         {"ShowCursor", "Press Left", "ShowCursor", "Release Left"}, {}},
        // The extended screen above the primary one: the top-left of the
        // extended screen is (0, -65535) in the primary's units.
        {"extended desktop maps onto the extended screen", false, true,
         [](RemoteControlClient& c) {
             // Both screens are 1920 by 1080, so x stays as it is and y moves up by one full
             // screen: 0 becomes -65535 and 65535 becomes 0. The log shows the positions as
             // received, before the mapping.
             c.MouseMove(true, 0, 0);
             c.MouseMove(true, 65535, 65535);
             c.MouseLeftBtnClick(true, 32767, 0);
         },
         {"ShowCursor", "MoveTo 0 -65535", "ShowCursor", "MoveTo 65535 0", "ShowCursor",
          "MoveTo 32767 -65535", "Press Left", "Release Left"},
         {Parse("Mouse move, x:0 y:0"), Parse("Mouse move, x:65535 y:65535"),
          Parse("Mouse left button click, x:32767 y:0")}},
    };
    return cases;
}

TEST_F(RemoteControlServerTest, EveryMessageInjectsItsInputAndLogsItsLines)
{
    RemoteControlClient* client = ConnectedClient();
    (void)CallsUpToFence(client);
    for (const InjectionCase& c : InjectionCases()) {
        // The switches can change here because the fence of the previous case has shown that its
        // messages are done. A message still on its way would be handled under the wrong settings.
        slideShow_ = c.slideShow;
        ZRConfigSys::SetExtendScreen(c.extendScreen);
        {
            std::lock_guard<std::mutex> lock(layoutMutex_);
            // Keeps only the primary monitor, so the extra ones of an extended case do not stay
            // for the next.
            monitors_.resize(1);
            // A third monitor beside the primary, listed first, is not the
            // extended screen: the one above is, as casting sends it.
            if (c.extendScreen) {
                monitors_.push_back({{1920, 0, 3200, 1024}, false});
                monitors_.push_back({{0, -1080, 1920, 0}, false});
            }
        }
        // Created after the previous fence and before the first message, so it holds the lines of
        // this case alone.
        LogCapture log("RemoteControlServer::");
        c.send(*client);
        EXPECT_EQ(CallsUpToFence(client), c.calls) << c.name;
        std::vector<std::string> lines = log.Lines();
        // The fence is a mouse move like any other and leaves its own log line, which no case
        // lists.
        lines.erase(std::remove(lines.begin(), lines.end(), Parse("Mouse move, x:12345 y:-12345")),
                    lines.end());
        if (!c.logs.empty()) {
            EXPECT_EQ(lines, c.logs) << c.name;
        }
    }
}

TEST_F(RemoteControlServerTest, ExtendedModeWithoutAnExtendedScreenLeavesPositions)
{
    RemoteControlClient* client = ConnectedClient();
    // The setting is on but the fixture has only the primary monitor. The position then passes
    // through unchanged, and even the line about the primary screen is missing.
    ZRConfigSys::SetExtendScreen(true);
    LogCapture log("RemoteControlServer::ChangeXY");
    client->MouseMove(true, 1234, 4321);
    EXPECT_EQ(CallsUpToFence(client), (std::vector<std::string>{"ShowCursor", "MoveTo 1234 4321"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RemoteControlServerTest, RecordsOfTheWrongClassOrTypeAreIgnored)
{
    const int fd = ConnectTo(port_);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(WaitUntil([&] { return server_->ClientConnected(); }));
    auto header = std::make_shared<ControlMessageHeader>();
    header->type = 25;  // a move without coordinates
    SendRecord(fd, header);
    auto unknown = std::make_shared<ControlCoordinateMessage>();
    // One above 29, the highest mouse type the client's senders use.
    unknown->type = 30;
    unknown->absolute = true;
    SendRecord(fd, unknown);
    auto cursorAsCoordinate = std::make_shared<ControlCoordinateMessage>();
    // Type 61 belongs to the cursor step record. Here it comes in a coordinate record, so the type
    // alone must not decide how the bytes are read.
    cursorAsCoordinate->type = 61;
    SendRecord(fd, cursorAsCoordinate);
    // Two frames in one send, the second cut in two sends.
    auto move = std::make_shared<ControlCoordinateMessage>();
    move->type = 25;
    move->x = 3;
    auto step = std::make_shared<ControlCursorMoveMessage>();
    step->type = 61;
    step->direction = 2;
    const auto a = ControlProtocolSdk::FrameToBuffer(move);
    const auto b = ControlProtocolSdk::FrameToBuffer(step);
    const std::string bytes = std::string(a->data, a->size) + std::string(b->data, b->size);
    // Everything but the last 5 bytes goes out first, and the pause lets the server read that part
    // alone. It has to handle the complete move, keep the unfinished step and join it with the
    // rest.
    ASSERT_GT(send(fd, bytes.data(), bytes.size() - 5, 0), 0);
    std::this_thread::sleep_for(100ms);
    ASSERT_EQ(send(fd, bytes.data() + bytes.size() - 5, 5, 0), 5);
    ASSERT_TRUE(injector_->WaitForCalls(2, 5s));
    // The exact list also covers the three records sent earlier: messages are handled in order, so
    // a call from one of them would stand before these two.
    EXPECT_EQ(injector_->Calls(), (std::vector<std::string>{"MoveBy 3 0", "MoveBy 0 -10"}));
    close(fd);
}

TEST_F(RemoteControlServerTest, HelloThenCloseEnablesRestoresAndDisablesTheVirtualAudio)
{
    audio_->SetDefault("speakers", true);
    const int fd = ConnectTo(port_);
    ASSERT_GE(fd, 0);
    auto hello = std::make_shared<ControlMessageHeader>();
    hello->type = 1;
    SendRecord(fd, hello);
    // The close must come after both steps of the hello, so that the list below has a fixed order.
    ASSERT_TRUE(WaitUntil([&] { return audio_->Calls().size() >= 2; }));
    close(fd);
    ASSERT_TRUE(WaitUntil([&] { return !server_->ClientConnected(); }));
    // The close alone restores the output and disables the device, without a goodbye. The restore
    // runs even though no message moved the output, and the 1 is the muted state set at the top.
    EXPECT_EQ(audio_->Calls(), (std::vector<std::string>{"Installer install", "Installer enable",
                                                          "SetDefault ", "SetMuted 1",
                                                          "Installer disable"}));
    EXPECT_EQ(audio_->InstallerPrograms().front(), ZRAudioDeviceUtils::InstallerPath());
}

TEST_F(RemoteControlServerTest, DefaultOutputMovesToTheDeviceAndBackWhenTheClientLeaves)
{
    audio_->SetDefault("speakers", false);
    RemoteControlClient* client = ConnectedClient();
    client->SetVAudioDefault();
    ASSERT_TRUE(WaitUntil([&] { return audio_->DefaultEndpoint() == "qnvad"; }));
    EXPECT_EQ(ZRAudioDeviceUtils::PreviousDeviceId(), "speakers");
    // Leaves only the calls made while the client goes away.
    audio_->ClearCalls();
    RemoteControlClient::Destory();
    ASSERT_TRUE(WaitUntil([&] { return !server_->ClientConnected(); }));
    // The device is disabled twice: first for the goodbye that Destory sends, then again after the
    // restore, when the server sees the connection close.
    EXPECT_EQ(audio_->Calls(), (std::vector<std::string>{"Installer disable", "SetDefault speakers",
                                                          "SetMuted 0", "Installer disable"}));
    EXPECT_EQ(audio_->DefaultEndpoint(), "speakers");
}

TEST_F(RemoteControlServerTest, ANewClientReplacesTheOldWithoutTheAudioSteps)
{
    const int first = ConnectTo(port_);
    ASSERT_TRUE(WaitUntil([&] { return server_->ClientConnected(); }));
    const int second = ConnectTo(port_);
    char byte;
    // The first connection is closed by the server at once.
    EXPECT_EQ(recv(first, &byte, 1, 0), 0);
    EXPECT_TRUE(WaitUntil([&] { return server_->ClientConnected(); }));
    // A client that leaves sets off the restore and disable steps; one that is replaced does not,
    // since the new client goes on using the device.
    EXPECT_TRUE(audio_->Calls().empty());
    auto step = std::make_shared<ControlCursorMoveMessage>();
    step->type = 61;
    step->direction = 3;
    SendRecord(second, step);
    ASSERT_TRUE(injector_->WaitForCalls(1, 5s));
    EXPECT_EQ(injector_->Calls().front(), "MoveBy 10 0");
    close(first);
    close(second);
}

// The start of a frame the old client never finished is not glued to what
// the new client sends.
TEST_F(RemoteControlServerTest, ACutFrameOfTheReplacedClientIsDropped)
{
    auto step = std::make_shared<ControlCursorMoveMessage>();
    step->type = 61;
    step->direction = 1;
    const auto frame = ControlProtocolSdk::FrameToBuffer(step);
    const int first = ConnectTo(port_);
    ASSERT_TRUE(WaitUntil([&] { return server_->ClientConnected(); }));
    // Only the first 7 bytes of the frame go out, and the pause gives the server time to read them
    // before the second connection arrives.
    ASSERT_EQ(send(first, frame->data, 7, 0), 7);
    std::this_thread::sleep_for(100ms);
    const int second = ConnectTo(port_);
    char byte;
    EXPECT_EQ(recv(first, &byte, 1, 0), 0);
    step->direction = 4;
    SendRecord(second, step);
    ASSERT_TRUE(injector_->WaitForCalls(1, 5s));
    // Gives a wrong extra call time to appear. The exact list then shows that the leftover bytes
    // neither produced the step of direction 1 nor spoiled the one of direction 4.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(injector_->Calls(), std::vector<std::string>{"MoveBy 0 10"});
    close(first);
    close(second);
}

// A process of another user that reaches the loopback port is closed
// before it becomes the client.
TEST_F(RemoteControlServerTest, APeerOfAnotherUserIsRefused)
{
    // Only root may switch to another user id, so the test is skipped otherwise.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. The child leaves through _exit in every branch, so it never runs the rest of the
        // tests or the parent's cleanup.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        const int fd = ConnectTo(port_);
        if (fd < 0)
            _exit(4);
        char byte;
        // Without a limit a connection that stays open would hang the child and the waitpid below.
        // After 5 seconds recv returns -1 and the exit code is 5; 3 means the user change failed
        // and 4 that no connection was made.
        timeval wait{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        _exit(recv(fd, &byte, 1, 0) == 0 ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's connection was not closed";
    EXPECT_FALSE(server_->ClientConnected());

    // The refusal must not block the port for others: a client of the server's own user still
    // connects and its step is injected.
    RemoteControlClient* client = ConnectedClient();
    EXPECT_TRUE(server_->ClientConnected());
    client->CursorMove(1);
    ASSERT_TRUE(injector_->WaitForCalls(1, 5s));
}

// The library's page keys go through the process's injector.
TEST(ZRKeyboardUtilsTest, KeysAndPageTurns)
{
    auto injector = std::make_shared<zr::os::RecordingInputInjector>();
    zr::os::SetSystemInputInjector(injector);
    ZRKeyboardUtils::OnEscKeyClicked();
    ZRKeyboardUtils::OnLeftKeyClicked();
    ZRKeyboardUtils::OnRightKeyClicked();
    // The four calls follow the rules of the slide show: 200 by 100 is a tap and gives Key Right,
    // 4000 by 500 is a swipe to the right and gives Key Left, and the vertical one gives nothing.
    // The last has a slope of 1, too steep for a page, and its huge values must not break the
    // calculation. Seven calls therefore leave five keys.
    ZRKeyboardUtils::TurnPage(1000, 1000, 1200, 1100);
    ZRKeyboardUtils::TurnPage(1000, 1000, 5000, 1500);
    ZRKeyboardUtils::TurnPage(1000, 1000, 1000, 5000);
    ZRKeyboardUtils::TurnPage(0, 0, 1e300, -1e300);
    EXPECT_EQ(injector->Calls(), (std::vector<std::string>{"Key Escape", "Key Left", "Key Right",
                                                            "Key Right", "Key Left"}));
    zr::os::SetSystemInputInjector(nullptr);
}

}  // namespace
