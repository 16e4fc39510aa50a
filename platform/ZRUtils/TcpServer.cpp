/*
 * Opens a loopback listener and accepts at most one connection per ProcessFdSet call. The
 * listening descriptor is atomic and holds -1 while closed. Accepted sockets pass the same-user
 * check and ConfigSocket before CreateConnection gets them.
 */
#include "platform/ZRUtils/TcpServer.h"

#include "platform/ZRUtils/LoopbackPeer.h"
#include "platform/logging/Logger.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ZRUtils {

TcpServer::~TcpServer() { CloseListener(); }

uint16_t TcpServer::GetPort() { return port_; }

uint16_t TcpServer::StartServer() { return StartServer("127.0.0.1", 0); }

uint16_t TcpServer::StartServer(uint16_t port) { return StartServer("127.0.0.1", port); }

uint16_t TcpServer::StartServer(const std::string& address, uint16_t port)
{
    sockaddr_in bindAddress{};
    bindAddress.sin_family = AF_INET;
    bindAddress.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &bindAddress.sin_addr) != 1 ||
        (ntohl(bindAddress.sin_addr.s_addr) >> 24) != 127) {
        ZRLOG(3, "TcpServer::StartServer") << "Refused to listen on " << address << ", loopback only";
        return 0;
    }
    // The old listener goes first, or binding the same port again would fail.
    CloseListener();
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0)
        return 0;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    socklen_t length = sizeof(bindAddress);
    if (bind(fd, reinterpret_cast<sockaddr*>(&bindAddress), sizeof(bindAddress)) != 0 ||
        listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&bindAddress), &length) != 0) {
        ZRLOG(3, "TcpServer::StartServer") << "Listen failed, errno = " << errno;
        close(fd);
        return 0;
    }
    listener_ = fd;
    port_ = ntohs(bindAddress.sin_port);
    return port_;
}

void TcpServer::CloseSocket() { CloseListener(); }

void TcpServer::CloseListener()
{
    // The exchange gives the descriptor to one caller only, so concurrent closes cannot close it
    // twice.
    const int fd = listener_.exchange(-1);
    if (fd >= 0)
        close(fd);
}

bool TcpServer::BuildFdSet(FdSet& fdSet)
{
    fdSet.SetRead(listener_);
    return true;
}

bool TcpServer::ProcessFdSet(FdSet& fdSet)
{
    const int listener = listener_;
    if (listener < 0 || !fdSet.ReadyToRead(listener))
        return true;
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    const int fd = accept4(listener, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
    if (fd < 0)
        return true;
    if (!IsSameUserLoopbackPeer(fd)) {
        ZRLOG(2, "TcpServer::ProcessFdSet") << "Refused a connection of another user";
        close(fd);
        return true;
    }
    ConfigSocket(fd);
    unsigned int socket = static_cast<unsigned int>(fd);
    // The descriptor is not touched here afterwards; closing it is up to CreateConnection.
    CreateConnection(socket, reinterpret_cast<sockaddr&>(peer));
    return true;
}

void TcpServer::ConfigSocket(int socket)
{
    // accept4 has already set close-on-exec, so only the Nagle option is left.
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

}  // namespace ZRUtils
