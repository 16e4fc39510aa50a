// The host run as a program, as the GUI meets it: over the window-message
// bus and the loopback control channel.
#include "ZRKTRemoteControlTool/RemoteControlClient.h"
#include "platform/os/messagebus/WindowMessageBus.h"
#include "shared/HostLinkNames.h"
#include "tests/support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Runs real host processes and plays the GUI's part through its own endpoint. Children stay in
// hosts_ until WaitExit reaps them, and TearDown ends those that are left.
class HostProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home_ = std::make_unique<zr::test::TemporaryHome>("zr-host", zr::test::TemporaryHome::Runtime::Private);
        // No display and no sound server: the host's injection and audio
        // steps stay inert here.
        unsetenv("DISPLAY");
        // Set before any host is spawned, because the child gets its environment from this
        // process.
        setenv("PATH", "/nonexistent", 1);
        const char* binaries = std::getenv("ZR_BINARY_DIR");
        // A fatal failure leaves SetUp here, before the null pointer could reach std::string, and
        // the test body is not run.
        ASSERT_NE(binaries, nullptr);
        program_ = std::string(binaries) + "/bin/ZRKTRemoteControlService";
    }

    void TearDown() override
    {
        RemoteControlClient::Destory();
        // SIGKILL cannot be caught or ignored, so the blocking waitpid comes back without the
        // host's cooperation.
        for (pid_t pid : hosts_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    pid_t StartHost()
    {
        char* argv[] = {const_cast<char*>(program_.c_str()), nullptr};
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, program_.c_str(), nullptr, nullptr, argv, environ), 0);
        hosts_.push_back(pid);
        return pid;
    }

    // The exit status, or -1 when the process is still running then.
    int WaitExit(pid_t pid, std::chrono::milliseconds timeout = 10s)
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                // A reaped pid may be reused by the system, so TearDown must not find it in the
                // list.
                hosts_.erase(std::remove(hosts_.begin(), hosts_.end(), pid), hosts_.end());
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }

    // Port messages reaching the GUI endpoint within `duration`; with
    // `untilFirst` it returns at the first one.
    std::vector<int64_t> Ports(std::chrono::milliseconds duration, bool untilFirst = false)
    {
        std::vector<int64_t> ports;
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end) {
            pollfd fd{gui_.Fd(), POLLIN, 0};
            // The wait is cut into slices of 10 ms so that the deadline is checked even when no
            // message arrives.
            if (poll(&fd, 1, 10) > 0) {
                for (const auto& message : gui_.Receive()) {
                    if (message.message == portNotify_)
                        ports.push_back(message.wParam);
                }
            }
            // Checked after a whole batch has been read, so two announcements that arrive together
            // are both returned and a test expecting one will fail.
            if (untilFirst && !ports.empty())
                break;
        }
        return ports;
    }

    bool PostClientStart()
    {
        return zr::os::PostWindowMessage(kRemoteControlServiceWindowClass, clientStart_, 0, 0);
    }

    bool WaitForHostWindow()
    {
        // 500 tries with 10 ms between them give the host about 5 s to appear.
        for (int i = 0; i < 500; ++i) {
            if (zr::os::FindWindowEndpoint(kRemoteControlServiceWindowClass))
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    std::unique_ptr<zr::test::TemporaryHome> home_;
    std::string program_;
    std::vector<pid_t> hosts_;
    // The ids are registered while the fixture is constructed, which is before SetUp runs, so they
    // cannot rely on anything prepared there.
    const uint32_t portNotify_ = zr::os::RegisterWindowMessage(kPortNotifyMessageName);
    const uint32_t clientStart_ = zr::os::RegisterWindowMessage(kClientStartMessageName);
    const uint32_t close_ = zr::os::RegisterWindowMessage(kCloseMessageName);
    // Each test opens this itself, because whether the GUI is there before or after the host is
    // part of what is tested.
    zr::os::WindowMessageEndpoint gui_{kMainWindowEndpoint};
};

TEST_F(HostProgramTest, AnnouncesItsPortOnceAtStartAndTheClientConnects)
{
    ASSERT_TRUE(gui_.Open());
    StartHost();
    // The endpoint was opened before the host started, so this announcement comes without a
    // client-start message.
    const std::vector<int64_t> first = Ports(5s, true);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_GT(first[0], 0);
    EXPECT_TRUE(Ports(300ms).empty()) << "the start announcement is not repeated";

    RemoteControlClient::Instace()->Start(static_cast<int>(first[0]));
    ASSERT_TRUE(PostClientStart());
    // Once the client is taken, a client-start message posts nothing.
    std::this_thread::sleep_for(300ms);
    (void)Ports(100ms);
    // The call before this one emptied the queue, so a port message seen from here on would be an
    // answer to this second request.
    ASSERT_TRUE(PostClientStart());
    EXPECT_TRUE(Ports(300ms).empty());
}

TEST_F(HostProgramTest, ClientStartRepeatsThePortUntilAClientConnects)
{
    const pid_t host = StartHost();
    ASSERT_TRUE(WaitForHostWindow());
    ASSERT_TRUE(gui_.Open());  // the GUI comes after the host's start
    ASSERT_TRUE(PostClientStart());
    const std::vector<int64_t> repeated = Ports(1s);
    // One answer and at least two repeats must fit into the second.
    ASSERT_GE(repeated.size(), 3u);
    for (int64_t port : repeated)
        EXPECT_EQ(port, repeated[0]);

    RemoteControlClient::Instace()->Start(static_cast<int>(repeated[0]));
    // The pause lets the connection be taken, and the short read after it discards announcements
    // sent before that. Only then does silence prove that the repetition has ended.
    std::this_thread::sleep_for(300ms);
    (void)Ports(50ms);
    EXPECT_TRUE(Ports(300ms).empty()) << "announcements go on after the client connected";

    ASSERT_TRUE(zr::os::PostWindowMessage(kRemoteControlServiceWindowClass, close_, 0, 0));
    EXPECT_EQ(WaitExit(host), 0);
    // The endpoint must be gone too, or a GUI would still find a host that has ended.
    EXPECT_FALSE(zr::os::FindWindowEndpoint(kRemoteControlServiceWindowClass));
}

TEST_F(HostProgramTest, ASecondHostExitsWithMinusOneAndTheFirstRunsOn)
{
    ASSERT_TRUE(gui_.Open());
    const pid_t first = StartHost();
    ASSERT_EQ(Ports(5s, true).size(), 1u);
    const pid_t second = StartHost();
    // An exit status keeps only its low 8 bits, so -1 arrives as 255. The -1 of WaitExit, for a
    // process still running, stays distinct from it.
    EXPECT_EQ(WaitExit(second), 255);
    ASSERT_TRUE(PostClientStart());
    // The first announcement was already read above, so a port here shows that the first host
    // still answers.
    EXPECT_FALSE(Ports(2s, true).empty());
    kill(first, SIGTERM);
    // Death by an unhandled SIGTERM would give 128 + 15 = 143; 0 means that the host caught the
    // signal and exited normally.
    EXPECT_EQ(WaitExit(first), 0);
}

TEST_F(HostProgramTest, APeerOfAnotherUserIsNotTakenAsTheClient)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ASSERT_TRUE(gui_.Open());
    StartHost();
    const std::vector<int64_t> first = Ports(5s, true);
    ASSERT_EQ(first.size(), 1u);
    const int port = static_cast<int>(first[0]);
    const pid_t child = fork();
    // The child leaves through _exit on each path, so it runs neither the exit handlers nor the
    // fixture's TearDown copied from the parent, which would kill the host.
    if (child == 0) {
        // The group is changed first, since the right to change it is lost once the user id is no
        // longer root.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            _exit(4);
        char byte;
        // Bounds the wait if the host keeps the connection open.
        timeval wait{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        // recv returns 0 when the peer has closed the connection in order, which is the expected
        // refusal. A timeout or error gives -1 and a received byte gives 1; both end as status 5.
        _exit(recv(fd, &byte, 1, 0) == 0 ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's connection was not closed";
    ASSERT_TRUE(PostClientStart());
    // The answer and at least one repeat: the host is still without a client.
    EXPECT_GE(Ports(1s).size(), 2u) << "the host took the other user's connection as its client";
}

}  // namespace
