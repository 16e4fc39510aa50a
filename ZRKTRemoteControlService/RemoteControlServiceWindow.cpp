/*
 * Drives the window from a single poll loop that waits on the message endpoint and on a signal
 * descriptor, and feeds both into WndProc. WndProc only posts and sets state: quit_ ends the loop,
 * while repeating_ and nextTick_ decide how long the next poll may sleep and when the port is
 * posted again. Create has to succeed before RunMessageLoop is called, as it opens what the loop
 * reads.
 */
#include "ZRKTRemoteControlService/RemoteControlServiceWindow.h"

#include "ZRKTRemoteControlTool/RemoteControlServer.h"
#include "platform/logging/Logger.h"
#include "shared/HostLinkNames.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::chrono::milliseconds kRepeatInterval(50);

}  // namespace

void PostPortNotifyMessage(uint16_t port)
{
    static const uint32_t portNotifyMessage = zr::os::RegisterWindowMessage(kPortNotifyMessageName);
    if (!zr::os::FindWindowEndpoint(kMainWindowEndpoint) ||
        !zr::os::PostWindowMessage(kMainWindowEndpoint, portNotifyMessage, port, 0))
        ZRLOG(3, "PostPortNotifyMessage") << "Can not Find Class_Window. ";
}

RemoteControlServiceWindow::RemoteControlServiceWindow(RemoteControlServer& server)
    : server_(server),
      endpoint_(kRemoteControlServiceWindowClass),
      clientStartMessage_(zr::os::RegisterWindowMessage(kClientStartMessageName)),
      closeMessage_(zr::os::RegisterWindowMessage(kCloseMessageName))
{
}

RemoteControlServiceWindow::~RemoteControlServiceWindow()
{
    if (signalFd_ >= 0)
        close(signalFd_);
}

bool RemoteControlServiceWindow::Create()
{
    if (!endpoint_.Open())
        return false;
    // SIGTERM and SIGINT close the window like WM_CLOSE: read in the loop,
    // not in a handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // Without blocking, the signals' default action would end the process before the descriptor
    // could be read. The mask covers the calling thread and threads it starts later.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    signalFd_ = signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    return true;
}

int RemoteControlServiceWindow::NextWaitMs() const
{
    // A negative timeout lets poll sleep until a descriptor is ready.
    if (!repeating_)
        return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        nextTick_ - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

int RemoteControlServiceWindow::RunMessageLoop()
{
    while (!quit_) {
        pollfd fds[2] = {{endpoint_.Fd(), POLLIN, 0}, {signalFd_, POLLIN, 0}};
        // Without a signal descriptor only the first entry is polled, and the second keeps its
        // initial revents of 0.
        const int ready = poll(fds, signalFd_ >= 0 ? 2 : 1, NextWaitMs());
        if (ready < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN) {
            signalfd_siginfo info;
            // Empties the non-blocking descriptor, so several pending signals cause one close.
            while (read(signalFd_, &info, sizeof(info)) == sizeof(info)) {
            }
            WndProc({closeMessage_, 0, 0});
        }
        if (fds[0].revents & POLLIN) {
            for (const zr::os::WindowMessage& message : endpoint_.Receive())
                WndProc(message);
        }
        // Checked on every pass, so steady message traffic cannot hold back a due announcement.
        if (repeating_ && std::chrono::steady_clock::now() >= nextTick_)
            OnRepeatTimer();
    }
    endpoint_.Close();
    return 0;
}

void RemoteControlServiceWindow::WndProc(const zr::os::WindowMessage& message)
{
    if (message.message == closeMessage_) {
        ZRLOG(1, "WndProc") << "Receive destroy message";
        quit_ = true;
        return;
    }
    if (message.message == clientStartMessage_) {
        ZRLOG(1, "WndProc") << "Recv client start message, notify it port";
        if (!server_.ClientConnected()) {
            PostPortNotifyMessage(server_.GetPort());
            repeating_ = true;
            // Another start message just moves the deadline; it does not add a second timer.
            nextTick_ = std::chrono::steady_clock::now() + kRepeatInterval;
        }
    }
}

void RemoteControlServiceWindow::OnRepeatTimer()
{
    if (server_.ClientConnected()) {
        repeating_ = false;
        return;
    }
    PostPortNotifyMessage(server_.GetPort());
    // Counted from now, so a late tick is not followed by a burst of catch-up posts.
    nextTick_ = std::chrono::steady_clock::now() + kRepeatInterval;
}
