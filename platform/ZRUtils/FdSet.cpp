/*
 * Collects sockets to watch, waits on them with poll and then answers per socket from the results
 * poll left in the same entries.
 */
#include "platform/ZRUtils/FdSet.h"

#include <cerrno>

namespace ZRUtils {

void FdSet::Reset() { fds_.clear(); }

void FdSet::SetRead(int socket)
{
    if (socket < 0)
        return;
    for (pollfd& fd : fds_) {
        if (fd.fd == socket)
            return;
    }
    fds_.push_back({socket, POLLIN, 0});
}

int FdSet::SelectMilliSeconds(int milliseconds)
{
    // Cleared first so that a failed wait leaves no readiness over from the previous one.
    for (pollfd& fd : fds_)
        fd.revents = 0;
    const int ready = poll(fds_.data(), fds_.size(), milliseconds);
    if (ready < 0 && errno == EINTR)
        return 0;
    return ready;
}

bool FdSet::ReadyToRead(int socket) const
{
    for (const pollfd& fd : fds_) {
        // Hang-up, error and invalid descriptor are reported by poll without being asked for.
        if (fd.fd == socket)
            return (fd.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
    }
    return false;
}

}  // namespace ZRUtils
