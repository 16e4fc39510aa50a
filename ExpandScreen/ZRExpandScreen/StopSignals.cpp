/*
 * Turns stop signals into something the program's waits can poll for. InstallStopSignals blocks
 * them and opens a descriptor; the pauses and the key wait then go through Wait, which polls that
 * descriptor and records an arrival in `stopped`. The state is plain file-level data without a
 * lock, so these calls belong on one thread.
 */
#include "ExpandScreen/ZRExpandScreen/StopSignals.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace zr::extendscreen {
namespace {

int signalFd = -1;
// Never cleared: reading the descriptor consumes the signal, so this flag is what lets later calls
// still see it.
bool stopped = false;

sigset_t StopSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

// Waits for the signal descriptor and, when given, `otherFd`; true when
// `otherFd` became readable.
bool Wait(int ms, int otherFd)
{
    if (stopped)
        return false;
    // A fixed deadline makes a retry after EINTR wait just the remaining time. A negative `ms`
    // ignores it and waits without limit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int timeout = -1;
        if (ms >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            timeout = left > 0 ? int(left) : 0;
        }
        pollfd fds[2] = {{signalFd, POLLIN, 0}, {otherFd, POLLIN, 0}};
        const int count = otherFd >= 0 ? 2 : 1;
        const int ready = poll(fds, nfds_t(count), timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        // Tested before `otherFd`, so a stop wins over a key that arrives at the same moment.
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo info;
            (void)!read(signalFd, &info, sizeof(info));
            stopped = true;
            return false;
        }
        if (count == 2 && fds[1].revents)
            return true;
    }
}

}  // namespace

bool InstallStopSignals()
{
    const sigset_t set = StopSet();
    // An unblocked signal would take its default action and kill the process instead of waiting in
    // the descriptor.
    if (sigprocmask(SIG_BLOCK, &set, nullptr) != 0)
        return false;
    signalFd = signalfd(-1, &set, SFD_CLOEXEC);
    return signalFd >= 0;
}

bool PauseUnlessStopped(int ms)
{
    // Without a descriptor this is a plain sleep that always reports no stop.
    if (signalFd < 0) {
        usleep(useconds_t(ms) * 1000);
        return true;
    }
    Wait(ms, -1);
    return !stopped;
}

bool StopRequested()
{
    if (signalFd >= 0 && !stopped)
        Wait(0, -1);
    return stopped;
}

int StopSignalFd() { return signalFd; }

bool WaitForKeyUnlessStopped()
{
    if (signalFd < 0 || !Wait(-1, STDIN_FILENO))
        return false;
    char key = 0;
    return read(STDIN_FILENO, &key, 1) == 1;
}

}  // namespace zr::extendscreen
