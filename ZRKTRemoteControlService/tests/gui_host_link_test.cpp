// The GUI program's side of the host link, against the host run as a
// program: the client-start message, the port message that starts the
// remote-input client, and the native notices of the main window.
#include "ZRKTRemoteControlService/tests/HostProcess.h"
#include "ZRKTRemoteControlTool/RemoteControlClient.h"
#include "ZRKTRemoteControlTool/tests/LogCapture.h"
#include "platform/ZRUtils/AppBarMessage.h"
#include "platform/os/messagebus/WindowMessageBus.h"
#include "platform/os/session/SessionNotification.h"
#include "shared/HostLinkNames.h"
#include "tests/support/QtApplicationEnvironment.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "zrktwinclient/windows/MainWindowHostLink.h"
#include "zrktwinclient/windows/NativeMessageQueue.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <functional>

namespace {

using namespace std::chrono_literals;
using zr::test::ProcessEventsFor;
using zr::test::ProcessEventsUntil;

class GuiHostLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home_ = std::make_unique<zr::test::TemporaryHome>("zr-gui-host", zr::test::TemporaryHome::Runtime::Private);
        unsetenv("DISPLAY");
        setenv("PATH", "/nonexistent", 1);
    }

    // What the main window makes in InitWidget. Port messages are counted
    // by a second reader of the same queue.
    void OpenGui()
    {
        link_ = std::make_unique<MainWindowHostLink>([this](bool on) { fullScreenReports_.push_back(on); });
        auto* queue = link_->findChild<NativeMessageQueue*>();
        ASSERT_NE(queue, nullptr);
        ASSERT_TRUE(queue->IsOpen());
        QObject::connect(queue, &NativeMessageQueue::messageArrived, [this](quint32 message, qint64, qint64) {
            if (message == link_->RemoteMessageWindow()->PortNotifyMessage)
                ++portMessages_;
        });
    }
    ZRRemoteMessageWindow& Remote() { return *link_->RemoteMessageWindow(); }

    void TearDown() override
    {
        link_.reset();
        AppBarMessage::SetFullScreenProbe(nullptr);
    }

    // Whether the port messages stop: none arrive in `quiet` after a wait.
    bool PortMessagesStop()
    {
        ProcessEventsFor(300ms);
        const int seen = portMessages_;
        ProcessEventsFor(300ms);
        return portMessages_ == seen;
    }

    std::unique_ptr<zr::test::TemporaryHome> home_;
    std::unique_ptr<MainWindowHostLink> link_;
    std::vector<bool> fullScreenReports_;
    int portMessages_ = 0;
    LogCapture clientLog_{"RemoteControlClient::"};
};

TEST_F(GuiHostLinkTest, WithoutAHostNothingIsPostedAndAWarningIsLogged)
{
    OpenGui();
    LogCapture log("ZRRemoteMessageWindow::");
    Remote().SendClientStartMessage();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              "ZRRemoteMessageWindow::SendClientStartMessage: Can't find remote service window");
}

// The GUI runs first; the host's start announcement connects the client.
TEST_F(GuiHostLinkTest, AHostStartedLaterConnectsTheClient)
{
    OpenGui();
    HostProcess host;
    ASSERT_TRUE(host.Start());
    ASSERT_TRUE(ProcessEventsUntil([&] { return portMessages_ == 1; }));
    ASSERT_TRUE(ProcessEventsUntil([&] {
        const auto lines = clientLog_.Lines();
        return !lines.empty() && lines[0] == "RemoteControlClient::WorkingFunc: Thread start";
    }));
    // Connected: the host has nothing more to announce when asked.
    ProcessEventsFor(200ms);
    Remote().SendClientStartMessage();
    EXPECT_TRUE(PortMessagesStop());
    EXPECT_EQ(portMessages_, 1);
    for (const std::string& line : clientLog_.Lines())
        EXPECT_EQ(line.find("failed"), std::string::npos) << line;
}

// The host runs first; the client-start message brings its port, repeated
// until the client that it started is connected, then no more.
TEST_F(GuiHostLinkTest, TheClientStartMessageBringsThePortUntilConnected)
{
    HostProcess host;
    ASSERT_TRUE(host.Start());
    ASSERT_TRUE(ProcessEventsUntil([] { return zr::os::FindWindowEndpoint(kRemoteControlServiceWindowClass); }));
    ProcessEventsFor(100ms);
    OpenGui();
    Remote().SendClientStartMessage();
    ASSERT_TRUE(ProcessEventsUntil([&] { return portMessages_ >= 1; }));
    EXPECT_TRUE(PortMessagesStop());
    // Every port message restarted the client on the same port: one
    // connection, no failure.
    const std::vector<std::string> lines = clientLog_.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "RemoteControlClient::WorkingFunc: Thread start"), 1);

    ASSERT_TRUE(zr::os::PostWindowMessage(kRemoteControlServiceWindowClass,
                                          zr::os::RegisterWindowMessage(kCloseMessageName), 0, 0));
    EXPECT_EQ(host.WaitExit(), 0);
}

TEST_F(GuiHostLinkTest, UnlockBroadcastsASettingChangeOnceAndOtherSessionNoticesNothing)
{
    OpenGui();
    zr::os::WindowMessageEndpoint observer("Observer");
    ASSERT_TRUE(observer.Open());
    const uint32_t session = SessionNotification::WtsSessionChangeMessage();
    for (int64_t notice : {SessionNotification::WTS_SESSION_LOCK, SessionNotification::WTS_SESSION_UNLOCK,
                           int64_t{1}, SessionNotification::WTS_SESSION_LOCK,
                           SessionNotification::WTS_SESSION_UNLOCK})
        ASSERT_TRUE(zr::os::PostWindowMessage(kMainWindowEndpoint, session, notice, 0));
    int settingChanges = 0;
    ProcessEventsUntil([&] {
        for (const auto& message : observer.Receive())
            settingChanges += message.message == SessionNotification::SettingChangeMessage();
        return settingChanges >= 2;
    });
    ProcessEventsFor(200ms);
    for (const auto& message : observer.Receive())
        settingChanges += message.message == SessionNotification::SettingChangeMessage();
    EXPECT_EQ(settingChanges, 2);
}

TEST_F(GuiHostLinkTest, FullScreenNoticesReachTheController)
{
    static std::atomic<bool> fullScreen{false};
    AppBarMessage::SetFullScreenProbe([] { return fullScreen.load(); });
    OpenGui();
    fullScreen = true;
    ASSERT_TRUE(ProcessEventsUntil([&] { return fullScreenReports_.size() == 1; }));
    fullScreen = false;
    ASSERT_TRUE(ProcessEventsUntil([&] { return fullScreenReports_.size() == 2; }));
    ProcessEventsFor(700ms);
    EXPECT_EQ(fullScreenReports_, (std::vector<bool>{true, false}));

    // Other app-bar notices pass by.
    AppBarMessage::UnregisterAppBarMessage();
    ASSERT_TRUE(zr::os::PostWindowMessage(kMainWindowEndpoint, AppBarMessage::Message(), 1, 1));
    ASSERT_TRUE(zr::os::PostWindowMessage(kMainWindowEndpoint, AppBarMessage::Message(),
                                          AppBarMessage::ABN_FULLSCREENAPP, 7));
    ASSERT_TRUE(ProcessEventsUntil([&] { return fullScreenReports_.size() == 3; }));
    EXPECT_TRUE(fullScreenReports_.back());
}

// The queue's socket notifier needs the application object.
const auto* const kQtApplication = ::testing::AddGlobalTestEnvironment(new zr::test::QtApplicationEnvironment(zr::test::QtApplicationEnvironment::Kind::Core));

}  // namespace
