#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

// A TCP connection to 127.0.0.1:port, with the peer's address in the form a
// session takes it; -1 when nothing answers there.
inline int ConnectToLoopback(uint16_t port, sockaddr* address)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
        close(fd);
        return -1;
    }
    std::memset(address, 0, sizeof *address);
    std::memcpy(address, &peer, sizeof peer);
    return fd;
}
