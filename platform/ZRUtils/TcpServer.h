#pragma once

#include "platform/ZRUtils/FdSet.h"

#include <atomic>
#include <cstdint>
#include <string>

#include <sys/socket.h>

namespace ZRUtils {

// A listening TCP socket on loopback whose owner drives accept from its own
// select loop: BuildFdSet adds the listening socket, ProcessFdSet accepts a
// pending connection and hands it to CreateConnection. A connection from
// another user's process is refused and closed before CreateConnection
// sees it: these servers serve the desktop session's own programs.
class TcpServer {
public:
    TcpServer() = default;
    virtual ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    virtual uint16_t GetPort();
    // Listens on the loopback address `address` (127.0.0.0/8 only) at
    // `port` (0: any free one). Returns the port, 0 on failure.
    virtual uint16_t StartServer(const std::string& address, uint16_t port);
    virtual uint16_t StartServer(uint16_t port);
    virtual uint16_t StartServer();

protected:
    virtual void CloseSocket();
    virtual bool BuildFdSet(FdSet& fdSet);
    virtual bool ProcessFdSet(FdSet& fdSet);
    // Options of an accepted socket: close-on-exec, no Nagle delay.
    virtual void ConfigSocket(int socket);
    // Takes over the accepted socket (same user, configured).
    virtual void CreateConnection(unsigned int& socket, sockaddr& address) = 0;

    // Closes the listening socket.
    void CloseListener();

private:
    std::atomic<int> listener_{-1};
    std::atomic<uint16_t> port_{0};
};

}  // namespace ZRUtils
