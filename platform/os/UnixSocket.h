#pragma once

#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>

#include <string>

// Small pieces of this user's local sockets (the window-message bus, the
// update pipe).
namespace zr::os {

// The address of a socket file; `path` must fit sun_path.
sockaddr_un UnixAddress(const std::string& path);
// A connected stream socket to the socket file, or -1 (errno says why).
int ConnectUnixSocket(const std::string& path);
// Whether the connection's other end runs as this user; `peer` receives
// its user id when it can be read.
bool PeerIsSameUser(int fd, uid_t* peer = nullptr);

}  // namespace zr::os
