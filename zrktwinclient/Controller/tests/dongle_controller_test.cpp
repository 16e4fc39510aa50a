// Dongle mode against the test receiver, in a network namespace of the
// test's own: a fake dongle on a socket pair, a fake Wi-Fi join, a clock
// of the test's for the rebuild window.
#include "platform/Airjoin/Airjoin.h"
#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRTools/NetworkMonitor.h"
#include "platform/ZRTools/ScriptedNetworkInterfaces.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "tests/receiver/TestReceiver.h"
#include "zrktwinclient/Controller/DongleController.h"
#include "zrktwinclient/Controller/tests/ControllerTestMain.h"
#include "zrktwinclient/Controller/tests/IdleSender.h"
#include "zrktwinclient/Controller/tests/RecordingView.h"
#include "zrktwinclient/dongle/Dongle.h"
#include "zrktwinclient/dongle/DongleHid.h"
#include "zrktwinclient/dongle/tests/FakeDongle.h"
#include "tests/support/TemporaryFolder.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <fstream>
#include <mutex>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// Joins as told, on the join's own thread, and counts the joins.
struct FakeJoin : AirjoinBackend {
    // The ssid is recorded before the scripted result is returned, so a join that fails counts in
    // Joins() as well.
    bool Join(const std::string& ssid, const std::string&, int) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        joined.push_back(ssid);
        return result;
    }
    void Leave(const std::string&) override { ++leaves; }
    // Takes the lock because a test polls the count while the join's thread may be appending to
    // the vector.
    size_t Joins()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return joined.size();
    }
    std::mutex mutex;
    std::vector<std::string> joined;
    // Atomic because a test sets it from its own thread while Join reads it on another. It must be
    // false before a controller starts if the first join is to fail.
    std::atomic<bool> result{true};
    std::atomic<int> leaves{0};
};


class TestDongleController : public DongleController {
public:
    // The network script is shared with the monitor's ScriptedNetworkInterfaces, so a test can
    // replace the interfaces while the controller runs. The clock is passed through, which lets
    // the test decide how much time seems to pass.
    TestDongleController(const NetInfo& info, std::shared_ptr<ScriptedNetworkInterfaces::Script> network,
                         std::function<int64_t()> clock)
        : DongleController(info,
                           std::make_shared<NetworkMonitor>(std::vector<int>{-1, 1, 0},
                                                            std::make_unique<ScriptedNetworkInterfaces>(network)),
                           std::move(clock))
    {
    }
    // The threads call this class's overrides: they end before it goes.
    ~TestDongleController() override { Shutdown(); }
    // The unchecked cast holds because CreateView below makes a RecordingView. Before a view
    // exists the result is null, which MakeController tests for.
    RecordingView* View() { return static_cast<RecordingView*>(GetView()); }
    std::unique_ptr<MainWindow> CreateView() override { return std::make_unique<RecordingView>(this); }
    // Counts each build, failed or successful, before the base class reacts to it. The rebuild
    // test therefore sees an attempt even when no connection comes of it.
    void SocketBuilt(bool built, int& socket, sockaddr peer) override
    {
        ++attempts;
        DongleController::SocketBuilt(built, socket, peer);
    }
    std::atomic<int> attempts{0};
};

class DongleControllerTest : public ::testing::Test {
protected:
    // The fakes go in before a controller exists, because MakeController starts it at once and it
    // may then reach for the join, the dongle port or the sender.
    void SetUp() override
    {
        // Writing to a connection whose other end has closed raises SIGPIPE, which by default
        // would end the whole test process.
        signal(SIGPIPE, SIG_IGN);
        ZRConfigSys::Unload();
        SessionCore::SetTiming(3000ms, 10000ms);
        Airjoin::SetBackendForTesting(join);
        DongleHid::SetPort(dongle.MakePort());
        MediaPlane::InstallSenderFactory([](std::shared_ptr<IMediaSenderEvents>) { return std::make_unique<IdleSender>(); });
    }
    void TearDown() override
    {
        // The controller goes first: its destructor shuts its threads down while the receiver and
        // the installed fakes are still there for them to use. Only then are the fakes taken out.
        controller.reset();
        if (receiver)
            receiver->Stop();
        MediaPlane::InstallSenderFactory(nullptr);
        DongleHid::SetPort(nullptr);
        Airjoin::SetBackendForTesting(nullptr);
    }

    // Call StartReceiver first if the test needs a link, because the port is read here. Without a
    // receiver the port is 7385 on the loopback address.
    NetInfo Settings(bool fromDongle = true)
    {
        NetInfo info;
        info.ssid = L"Cast";
        info.password = L"k3y";
        info.ip = "127.0.0.1";
        info.port = receiver ? receiver->Port() : 7385;
        info.version = L"1.02";
        info.band = "unknown";
        info.fromDongle = fromDongle;
        return info;
    }
    void StartReceiver(TestReceiver::Script script = {})
    {
        receiver = std::make_unique<TestReceiver>(std::move(script));
        ASSERT_TRUE(receiver->Start());
    }
    void MakeController(const NetInfo& info)
    {
        // The clock reads now afresh at each call, so adding to now moves the controller's time
        // forward without waiting. The lambda holds the fixture's this, which stays valid because
        // TearDown destroys the controller first.
        controller = std::make_unique<TestDongleController>(info, network, [this] { return now.load(); });
        controller->Start();
        ASSERT_NE(controller->View(), nullptr);
    }
    // Until the Wi-Fi join completed (the controller then reconnects on
    // its own).
    bool WaitForWifi() { return ProcessEventsUntil([this] { return controller->IsAutoReconnect(); }, 10s); }
    // A press is event 2 followed by event 4; a long press, below, sends 2 alone. The receiver
    // sees the difference as authorizeMode 2 against 0.
    void Press() { dongle.PushButtonEvents({2, 4}); }
    void LongPress() { dongle.PushButtonEvents({2}); }
    RecordingView& View() { return *controller->View(); }
    // Waits for an incoming message that carries authorizeMode and skips the others. isObject is
    // tested before isMember because jsoncpp rejects a member lookup on a value such as a string
    // or an array. Callers check the result for null before reading it.
    Json::Value StreamRequest()
    {
        return receiver->WaitFor(
            [](const Json::Value& line) {
                return line["direction"].asString() == "in" && line["payload"].isObject() &&
                       line["payload"].isMember("authorizeMode");
            },
            10s);
    }

    std::shared_ptr<FakeJoin> join = std::make_shared<FakeJoin>();
    std::shared_ptr<ScriptedNetworkInterfaces::Script> network = std::make_shared<ScriptedNetworkInterfaces::Script>();
    FakeDongle dongle;
    // Milliseconds, as the steps of 16000 against the 15 s window show. The start value doesn't
    // matter, only the differences do.
    std::atomic<int64_t> now{1000000};
    std::unique_ptr<TestReceiver> receiver;
    std::unique_ptr<TestDongleController> controller;
};

TEST_F(DongleControllerTest, PressLinksAsTheDongleClientAndOccupiesTheScreen)
{
    StartReceiver();
    MakeController(Settings());
    ASSERT_TRUE(WaitForWifi());
    EXPECT_EQ(join->joined, std::vector<std::string>{"Cast"});
    Press();
    // The link request comes first and identifies the client; the stream request fetched further
    // down is a separate, later check.
    const Json::Value request = receiver->WaitForReceived(1, 1, 10s);
    ASSERT_FALSE(request.isNull());
    EXPECT_EQ(request["payload"]["deviceType"].asInt(), 5);
    EXPECT_EQ(request["payload"]["clientVersion"].asString(), "1.02");
    // Only the low byte of the header word is compared, so the test says nothing about the higher
    // bits.
    EXPECT_EQ(request["headerWord"].asInt() & 0xFF, 15);
    const Json::Value occupy = StreamRequest();
    ASSERT_FALSE(occupy.isNull());
    EXPECT_EQ(occupy["payload"]["authorizeMode"].asInt(), 2);
    ASSERT_TRUE(View().WaitFor("changeViewRequestingPushStream(false)", 1, 10s));
    ASSERT_TRUE(View().WaitFor("streamPlayRespStart", 1, 10s));
}

TEST_F(DongleControllerTest, LongPressStartsTheDonglesStream)
{
    StartReceiver();
    MakeController(Settings());
    ASSERT_TRUE(WaitForWifi());
    LongPress();
    const Json::Value start = StreamRequest();
    ASSERT_FALSE(start.isNull());
    EXPECT_EQ(start["payload"]["authorizeMode"].asInt(), 0);
    EXPECT_EQ(start["payload"]["displayMode"].asInt(), 3);
}

TEST_F(DongleControllerTest, IncompleteSettingsShowTheLinkErrorAndJoinNothing)
{
    NetInfo info = Settings();
    // One empty field is enough to make the settings incomplete; the ssid, password and address
    // are still filled in.
    info.version.clear();
    MakeController(info);
    ASSERT_TRUE(View().WaitFor("changeViewLinkError", 1, 5s));
    EXPECT_EQ(join->Joins(), 0u);
}

TEST_F(DongleControllerTest, CommandLineSettingsJoinOnceTheDongleIsAttached)
{
    // Unplugged before the controller starts, so that it begins without a dongle and has to wait
    // for one.
    dongle.SetPlugged(false);
    MakeController(Settings(false));
    // Gives a premature join 700 ms to show itself, since a count of zero read at once would prove
    // little.
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(join->Joins(), 0u);
    dongle.SetPlugged(true);
    EXPECT_TRUE(ProcessEventsUntil([this] { return join->Joins() == 1; }, 10s));
}

// A failed join: band "5g" asks the wireless hardware (a fake iw that
// lists no 5 GHz band); any other band is a link error.
TEST_F(DongleControllerTest, FailedJoinShowsNot5GOnlyForBand5g)
{
    const zr::test::TemporaryFolder temporary("zr-iw");
    const std::string folder = temporary.Path();
    // The fake iw appends its arguments to a calls file and prints a device with Band 1 only. The
    // temporary stream is closed at the end of this statement, so the script is complete before it
    // can be run.
    std::ofstream(folder + "/iw") << "#!/bin/sh\necho \"$*\" >> '" << folder << "/calls'\nprintf 'Wiphy phy0\\n\\tBand 1:\\n'\n";
    chmod((folder + "/iw").c_str(), 0755);
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string oldPath = getenv("PATH");
    // The folder goes in front of the old path, so the fake hides an installed iw while the
    // shell's other commands are still found.
    setenv("PATH", (folder + ":" + oldPath).c_str(), 1);
    join->result = false;
    struct Row {
        const char* band;
        const char* view;
    };
    // The second row differs only in case: "5G" gets the plain link error, so the band is compared
    // case-sensitively.
    for (const Row& row : {Row{"5g", "changeViewNotSupport5G"}, Row{"5G", "changeViewLinkError"}}) {
        SCOPED_TRACE(row.band);
        NetInfo info = Settings();
        info.band = row.band;
        MakeController(info);
        EXPECT_TRUE(View().WaitFor(row.view, 1, 10s));
        // Picks the view that the row does not expect. For "5g" that is changeViewLinkError, which
        // must not have been shown at all.
        EXPECT_EQ(View().Count(std::string(row.view) == "changeViewLinkError" ? "changeViewNotSupport5G"
                                                                               : "changeViewLinkError"),
                  0);
        controller.reset();
    }
    std::ifstream calls(folder + "/calls");
    // Both rows append to the same file, so a single "phy" line shows that the "5G" row never ran
    // iw.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(calls), {}), "phy\n") << "iw asked for band 5g only";
    setenv("PATH", oldPath.c_str(), 1);
}

// No receiver listens: within 15 s of a build the socket is built again
// every 500 ms; later failures rejoin the Wi-Fi twice, then the error
// view shows and the rebuilds end. With every wireless adapter set to a
// manual address (a fake nmcli says so) that view is the DHCP error.
TEST_F(DongleControllerTest, RebuildsWithinFifteenSecondsThenRejoinsTwiceThenGivesUp)
{
    const zr::test::TemporaryFolder temporary("zr-nmcli");
    const std::string folder = temporary.Path();
    // Each pattern matches the end of the argument list. The answers chain: the status names
    // wlan0, its details give /a/1, and that path reports manual. Any other question fails with
    // exit code 1.
    std::ofstream(folder + "/nmcli") << "#!/bin/sh\ncase \"$*\" in\n"
                                        "  *'device status') echo wlan0:wifi ;;\n"
                                        "  *'device show wlan0') echo /a/1 ;;\n"
                                        "  *'apath /a/1') echo manual ;;\n"
                                        "  *) exit 1 ;;\nesac\n";
    chmod((folder + "/nmcli").c_str(), 0755);
    const std::string oldPath = getenv("PATH");
    struct Row {
        bool manualAddresses;
        const char* view;
    };
    for (const Row& row : {Row{false, "changeViewLinkError"}, Row{true, "changeViewLinkDHCPError"}}) {
        SCOPED_TRACE(row.view);
        // The first row points PATH at a folder that does not exist, so no nmcli is found and the
        // plain link error is expected. setenv copies the value, so the temporary string may go
        // afterwards.
        setenv("PATH", row.manualAddresses ? (folder + ":" + oldPath).c_str() : "/nonexistent", 1);
        // Starts the count again for each row, so that the expected totals of 1, 2 and 3 joins
        // hold for both.
        join->joined.clear();
        MakeController(Settings());
        ASSERT_TRUE(WaitForWifi());
        Press();
        // The test's clock stands still here, so every failure falls inside the window and the
        // socket is rebuilt without a second join.
        ASSERT_TRUE(ProcessEventsUntil([this] { return controller->attempts >= 3; }, 20s));
        EXPECT_EQ(join->Joins(), 1u);
        // The count includes the first join, so the two rejoins bring it to 2 and then 3.
        for (size_t rejoin = 2; rejoin <= 3; ++rejoin) {
            // Moves past the 15 s window at one step, for example from 1000000 to 1016000, so that
            // the next failed build leads to a rejoin.
            now += 16000;
            ASSERT_TRUE(ProcessEventsUntil([&] { return join->Joins() == rejoin; }, 20s)) << rejoin;
            // The join's completion builds again, and the quick rebuilds go on.
            const int before = controller->attempts;
            // Two further attempts show that rebuilding has resumed at the new time. Moving the
            // clock before that could let the next jump be measured from the wrong build.
            ASSERT_TRUE(ProcessEventsUntil([&] { return controller->attempts >= before + 2; }, 20s));
        }
        EXPECT_EQ(View().Count(row.view), 0);
        // The third time the window runs out both rejoins are used up, so the error view follows
        // instead of a fourth join.
        now += 16000;
        ASSERT_TRUE(View().WaitFor(row.view, 1, 20s));
        const int settled = controller->attempts;
        // Three rebuild periods of 500 ms, long enough for a leftover timer to raise the attempt
        // count.
        std::this_thread::sleep_for(1500ms);
        EXPECT_EQ(controller->attempts, settled) << "no rebuild after giving up";
        EXPECT_EQ(join->Joins(), 3u);
        controller.reset();
    }
    setenv("PATH", oldPath.c_str(), 1);
}

TEST_F(DongleControllerTest, NetworkReportsDecideWhetherThePcIsOnTheReceiversNetwork)
{
    MakeController(Settings());
    ASSERT_TRUE(WaitForWifi());
    // Builds a wireless interface and then replaces its name with that of the network. "Cast"
    // equals the ssid from Settings, "Other" does not.
    auto wireless = [](const std::string& name) {
        NetworkInterfaceInfo info = ScriptedNetworkInterfaces::Interface("wlan0", INetworkMonitor::NET_WIRELESS, "192.0.2.9");
        info.name = name;
        return info;
    };
    {
        // The script is shared with the running monitor, so its interfaces are changed only under
        // its mutex.
        std::lock_guard<std::mutex> lock(network->mutex);
        network->interfaces = {wireless("Other")};
    }
    ASSERT_TRUE(View().WaitFor("changeViewLinkError", 1, 10s));
    // Being on another network also switches automatic reconnecting off; the report of "Cast"
    // below switches it on again without a button press.
    EXPECT_FALSE(controller->IsAutoReconnect());
    {
        std::lock_guard<std::mutex> lock(network->mutex);
        network->interfaces = {wireless("Cast")};
    }
    ASSERT_TRUE(View().WaitFor("changeViewLinkSuccess", 1, 10s));
    EXPECT_TRUE(controller->IsAutoReconnect());
}

TEST_F(DongleControllerTest, PullingTheDongleOutQuitsThroughTheEventLoop)
{
    MakeController(Settings());
    ASSERT_TRUE(WaitForWifi());
    QEventLoop loop;
    // Runs only once the loop is executing. A quit that came before exec would have no effect on
    // it.
    QTimer::singleShot(0, [this] { dongle.SetPlugged(false); });
    // A guard against hanging: after 30 s the loop ends with 1 and the check fails, whereas a
    // normal quit ends it with 0.
    QTimer::singleShot(30000, &loop, [&] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 0);
}

}  // namespace

ZR_CONTROLLER_TEST_MAIN
