/*
 * Makes a TCP connection whose wait can be cancelled. The socket is non-blocking, so connect()
 * returns at once and short polls watch for the result, the deadline and the cancel flag. Each
 * outcome ends up in one error value, which a single exit logs before closing the socket. On
 * success the caller owns the descriptor, which is still non-blocking.
 */
#include "platform/ZRMediaPlayService/media/TcpConnect.h"

#include "platform/logging/Logger.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zr::media {

int ConnectTcp(const std::string& address, uint16_t port, int timeoutMs,
               const std::atomic<bool>& cancel) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    if (port == 0 || inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) {
        ZRLOG(3, "ConnectTcp") << "Not an address to connect to: " << address << ":" << port;
        return -1;
    }
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    int error = 0;
    if (connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) < 0) {
        error = errno;
        if (error == EINPROGRESS) {
            // Stands if the loop ends without an answer; otherwise SO_ERROR replaces it, with 0
            // for a connection made.
            error = ETIMEDOUT;
            const auto deadline =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
            while (!cancel.load() && std::chrono::steady_clock::now() < deadline) {
                pollfd p{fd, POLLOUT, 0};
                // The 100 ms slices bound how late a cancel is noticed.
                if (poll(&p, 1, 100) > 0) {
                    // A refused connect also reads as writable: the error says.
                    socklen_t length = sizeof error;
                    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) < 0)
                        error = errno;
                    break;
                }
            }
        }
    }
    // A cancel wins even over a connect that has just succeeded.
    if (error != 0 || cancel.load()) {
        ZRLOG(3, "ConnectTcp") << "Cannot connect to " << address << ":" << port << ": "
                               << (cancel.load() ? "cancelled" : strerror(error));
        close(fd);
        return -1;
    }
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

}  // namespace zr::media
