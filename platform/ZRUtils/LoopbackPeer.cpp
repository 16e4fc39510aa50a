/*
 * Finds who owns the far end of a loopback connection by formatting both of our socket's addresses
 * the way the kernel's TCP table does and searching for the row that has them swapped. Whatever
 * cannot be established gives false, so callers get a yes only from a matching row.
 */
#include "platform/ZRUtils/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace ZRUtils {

namespace {

bool Endpoint(int socket, bool peer, sockaddr_in& address)
{
    socklen_t length = sizeof(address);
    const int result = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                            : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    // An IPv6 socket also fills the structure, but with another family, and is refused here.
    return result == 0 && address.sin_family == AF_INET;
}

// /proc/net/tcp writes an address as the 32-bit value in host order in hex
// and the port in hex: "0100007F:1F90" on this machine for 127.0.0.1:8080.
std::string ProcAddress(const sockaddr_in& address)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%08" PRIX32 ":%04X", static_cast<uint32_t>(address.sin_addr.s_addr),
                  static_cast<unsigned>(ntohs(address.sin_port)));
    return text;
}

}  // namespace

bool LoopbackPeerUid(int connectedSocket, uid_t& uid)
{
    sockaddr_in local{}, remote{};
    if (!Endpoint(connectedSocket, false, local) || !Endpoint(connectedSocket, true, remote))
        return false;
    if ((ntohl(remote.sin_addr.s_addr) >> 24) != 127)
        return false;
    // The peer sees the connection mirrored. If we are port 8080 and the peer is port 50000, its
    // row has local port C350 and remote port 1F90; our own row has them the other way round and
    // does not match.
    const std::string peerLocal = ProcAddress(remote);
    const std::string peerRemote = ProcAddress(local);

    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);  // column titles
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, localField, remoteField, state, queues, timer, retransmits;
        long long owner = -1;
        if (!(fields >> slot >> localField >> remoteField >> state >> queues >> timer >> retransmits >>
              owner))
            continue;
        // A connection in TIME_WAIT has no owner any more (it reads as uid 0).
        if (localField == peerLocal && remoteField == peerRemote && state != "06" && owner >= 0) {
            uid = static_cast<uid_t>(owner);
            return true;
        }
    }
    return false;
}

bool IsSameUserLoopbackPeer(int connectedSocket)
{
    uid_t uid = 0;
    // The lookup result is tested first; otherwise the initial 0 would match for a process running
    // as root.
    return LoopbackPeerUid(connectedSocket, uid) && uid == geteuid();
}

}  // namespace ZRUtils
