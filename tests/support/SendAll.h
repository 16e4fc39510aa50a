#pragma once

#include <sys/socket.h>

#include <cerrno>
#include <cstddef>

// Sends every byte on a blocking socket (no SIGPIPE); false when the peer
// is gone or a send failed.
inline bool SendAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t sent = send(fd, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}
