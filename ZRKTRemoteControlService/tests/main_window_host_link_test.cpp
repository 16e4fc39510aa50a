// The main window and the host program: showing the window asks the host
// for its port, the port starts the remote-input client, and closing the
// window says goodbye so that the host has no client any more.
#include "ZRKTRemoteControlService/tests/HostProcess.h"
#include "platform/os/messagebus/WindowMessageBus.h"
#include "shared/HostLinkNames.h"
#include "tests/support/QtApplicationEnvironment.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "zrktwinclient/windows/NativeMessageQueue.h"
#include "zrktwinclient/windows/tests/TestWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono_literals;
using zr::test::ProcessEventsFor;
using zr::test::ProcessEventsUntil;

TEST(MainWindowHostLinkTest, ShowingTheWindowConnectsAndClosingItLetsGo)
{
    const zr::test::TemporaryHome home("zr-main-host", zr::test::TemporaryHome::Runtime::Private);
    setenv("PATH", "/nonexistent", 1);

    HostProcess host;
    ASSERT_TRUE(host.Start());
    ASSERT_TRUE(ProcessEventsUntil([] { return zr::os::FindWindowEndpoint(kRemoteControlServiceWindowClass); }));

    const uint32_t portNotify = zr::os::RegisterWindowMessage(kPortNotifyMessageName);
    auto window = std::make_unique<TestWindow>();
    auto* queue = window->findChild<NativeMessageQueue*>();
    ASSERT_NE(queue, nullptr);
    ASSERT_TRUE(queue->IsOpen());
    int ports = 0;
    QObject::connect(queue, &NativeMessageQueue::messageArrived, [&](quint32 message, qint64, qint64) {
        ports += message == portNotify;
    });
    window->ShowMainWindow();
    ASSERT_TRUE(ProcessEventsUntil([&] { return ports >= 1; }));
    // Connected: the repetition ends.
    ProcessEventsFor(300ms);
    const int seen = ports;
    ProcessEventsFor(300ms);
    EXPECT_EQ(ports, seen);

    // The window's end says goodbye and closes the connection: asked
    // again, the host repeats its port for a client that is not there.
    window.reset();
    ProcessEventsFor(200ms);
    zr::os::WindowMessageEndpoint gui(kMainWindowEndpoint);
    ASSERT_TRUE(gui.Open());
    ASSERT_TRUE(zr::os::PostWindowMessage(kRemoteControlServiceWindowClass,
                                          zr::os::RegisterWindowMessage(kClientStartMessageName), 0, 0));
    int repeated = 0;
    ProcessEventsUntil([&] {
        for (const auto& message : gui.Receive())
            repeated += message.message == portNotify;
        return repeated >= 2;
    });
    EXPECT_GE(repeated, 2);
}

const auto* const kQtApplication = ::testing::AddGlobalTestEnvironment(new zr::test::QtApplicationEnvironment);

}  // namespace
