// The main window and the host program: showing the window asks the host
// for its port, the port starts the remote-input client, and closing the
// window says goodbye so that the host has no client any more.
#include "ZRKTRemoteControlService/tests/HostProcess.h"
#include "platform/os/messagebus/WindowMessageBus.h"
#include "shared/HostLinkNames.h"
#include "zrktwinclient/windows/NativeMessageQueue.h"
#include "zrktwinclient/windows/tests/TestWindow.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace {

using namespace std::chrono_literals;

bool ProcessUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (done())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return done();
}

TEST(MainWindowHostLinkTest, ShowingTheWindowConnectsAndClosingItLetsGo)
{
    char pattern[] = "/tmp/zr-main-host-XXXXXX";
    const std::string home = mkdtemp(pattern);
    const std::string runtime = home + "/run";
    mkdir(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("PATH", "/nonexistent", 1);

    HostProcess host;
    ASSERT_TRUE(host.Start());
    ASSERT_TRUE(ProcessUntil([] { return zr::os::FindWindowEndpoint(kRemoteControlServiceWindowClass); }));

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
    ASSERT_TRUE(ProcessUntil([&] { return ports >= 1; }));
    // Connected: the repetition ends.
    ProcessUntil([] { return false; }, 300ms);
    const int seen = ports;
    ProcessUntil([] { return false; }, 300ms);
    EXPECT_EQ(ports, seen);

    // The window's end says goodbye and closes the connection: asked
    // again, the host repeats its port for a client that is not there.
    window.reset();
    ProcessUntil([] { return false; }, 200ms);
    zr::os::WindowMessageEndpoint gui(kMainWindowEndpoint);
    ASSERT_TRUE(gui.Open());
    ASSERT_TRUE(zr::os::PostWindowMessage(kRemoteControlServiceWindowClass,
                                          zr::os::RegisterWindowMessage(kClientStartMessageName), 0, 0));
    int repeated = 0;
    ProcessUntil([&] {
        for (const auto& message : gui.Receive())
            repeated += message.message == portNotify;
        return repeated >= 2;
    });
    EXPECT_GE(repeated, 2);

    const std::string command = "/bin/rm -rf '" + home + "'";
    (void)std::system(command.c_str());
}

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[32] = "main_window_host_link_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

const auto* const kQtApplication = ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
