#pragma once

#include <vector>

#include <poll.h>

namespace ZRUtils {

// A read set for one wait, the stand-in for select() over sockets (poll
// underneath, so descriptors above FD_SETSIZE are fine).
class FdSet {
public:
    void Reset();
    void SetRead(int socket);
    // Number of ready sockets, 0 on time-out, negative on error. A signal
    // that interrupts the wait counts as a time-out.
    int SelectMilliSeconds(int milliseconds);
    // Readable, or closed or failed (a read then tells which).
    bool ReadyToRead(int socket) const;

private:
    std::vector<pollfd> fds_;
};

}  // namespace ZRUtils
