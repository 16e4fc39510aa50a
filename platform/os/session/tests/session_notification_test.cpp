// logind's Lock and Unlock signals, sent by a stand-in for logind on a
// private D-Bus daemon used as the system bus, reach the window endpoint
// as session-change posts.
#include "platform/os/messagebus/WindowMessageBus.h"
#include "platform/os/session/SessionNotification.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Runs a dbus-daemon for the lifetime of the object. An empty Address() means that it did not
// start or did not report within 5 s.
class PrivateBus {
public:
    PrivateBus()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The daemon's standard output becomes the pipe, and --print-address=1 makes it write its
        // address there.
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        char program[] = "dbus-daemon";
        char session[] = "--session";
        char nofork[] = "--nofork";
        char print[] = "--print-address=1";
        char* argv[] = {program, session, nofork, print, nullptr};
        if (posix_spawnp(&pid_, program, &actions, nullptr, argv, environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's write end closed, a daemon that exits early ends the pipe, so the poll
        // below wakes at once instead of waiting out its 5 s.
        close(fds[1]);
        pollfd fd{fds[0], POLLIN, 0};
        char buffer[512] = {};
        if (pid_ > 0 && poll(&fd, 1, 5000) > 0 && read(fds[0], buffer, sizeof(buffer) - 1) > 0) {
            address_ = buffer;
            // Cuts the trailing newline. If the text were nothing but newlines, npos + 1 wraps to
            // 0 and the whole string is erased.
            address_.erase(address_.find_last_not_of("\n") + 1);
        }
        close(fds[0]);
    }
    ~PrivateBus()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Collects the ended daemon so that it does not stay behind as a zombie.
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& Address() const { return address_; }

private:
    pid_t pid_ = -1;
    std::string address_;
};

TEST(SessionNotificationTest, LogindSignalsBecomeSessionChangePosts)
{
    const zr::test::TemporaryFolder folder("zr-session");
    setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
    // Must be set before the first QDBusConnection::systemBus() in Register, because Qt opens that
    // connection once and then shares it.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.Address().c_str(), 1);

    int argc = 1;
    char name[] = "session_notification_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QDBusConnection logind = QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), "logind");
    ASSERT_TRUE(logind.isConnected());
    // Owning the name makes this connection count as logind. It exports no objects, so the lookup
    // by process fails and Register listens on the "auto" session, the path used by the signals
    // below.
    ASSERT_TRUE(logind.registerService("org.freedesktop.login1"));

    zr::os::WindowMessageEndpoint window("Window");
    // Opened before any signal is sent, since a post to an endpoint that does not exist is lost.
    ASSERT_TRUE(window.Open());
    SessionNotification notification;
    ASSERT_TRUE(notification.Register("Window"));

    for (const char* signal : {"Lock", "Unlock"}) {
        logind.send(QDBusMessage::createSignal("/org/freedesktop/login1/session/auto",
                                               "org.freedesktop.login1.Session", signal));
    }
    // A signal from someone who is not logind is not taken.
    QDBusConnection other = QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), "other");
    // Path, interface and signal match the real ones; only the sender differs.
    other.send(QDBusMessage::createSignal("/org/freedesktop/login1/session/auto",
                                          "org.freedesktop.login1.Session", "Unlock"));

    std::vector<zr::os::WindowMessage> posts;
    // The slots run only while events are processed, so the descriptor is polled with a zero
    // timeout; blocking on it would hold up the very posts it waits for.
    zr::test::ProcessEventsUntil([&] {
        pollfd fd{window.Fd(), POLLIN, 0};
        if (poll(&fd, 1, 0) > 0) {
            auto more = window.Receive();
            posts.insert(posts.end(), more.begin(), more.end());
        }
        return posts.size() >= 2;
    });
    // Gives a wrongly accepted third signal time to arrive, which would raise the count above two.
    zr::test::ProcessEventsFor(300ms);
    auto more = window.Receive();
    posts.insert(posts.end(), more.begin(), more.end());
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].message, SessionNotification::WtsSessionChangeMessage());
    EXPECT_EQ(posts[0].wParam, SessionNotification::WTS_SESSION_LOCK);
    EXPECT_EQ(posts[1].wParam, SessionNotification::WTS_SESSION_UNLOCK);

    // Qt keeps named connections until they are disconnected, so they are dropped here before the
    // application object and the daemon go away.
    QDBusConnection::disconnectFromBus("logind");
    QDBusConnection::disconnectFromBus("other");
}

}  // namespace
