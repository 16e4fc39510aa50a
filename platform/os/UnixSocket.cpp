/*
 * Connects to local stream sockets by path and asks the kernel which user holds the other end.
 */
#include "platform/os/UnixSocket.h"

#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

namespace zr::os {

sockaddr_un UnixAddress(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies the closing NUL too when it fits; a longer path fills the array and loses its last
    // byte to the NUL set below.
    std::memcpy(address.sun_path, path.c_str(), std::min(path.size() + 1, sizeof(address.sun_path)));
    address.sun_path[sizeof(address.sun_path) - 1] = '\0';
    return address;
}

int ConnectUnixSocket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const sockaddr_un address = UnixAddress(path);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        // close() may change errno, and the caller is to see the error of connect().
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool PeerIsSameUser(int fd, uid_t* peer)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    // Set before the comparison, so the caller learns the id even when the answer is false.
    if (peer)
        *peer = credentials.uid;
    return credentials.uid == geteuid();
}

}  // namespace zr::os
