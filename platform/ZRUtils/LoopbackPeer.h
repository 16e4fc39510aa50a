#pragma once

#include <sys/types.h>

namespace ZRUtils {

// The user id owning the other end of a TCP connection over loopback.
// SO_PEERCRED says nothing for TCP, so the peer's socket is looked up in
// /proc/net/tcp (its local address is our peer address and its remote
// address ours). False when the connection is not IPv4 loopback or the
// peer's socket is not found (it may have gone already).
bool LoopbackPeerUid(int connectedSocket, uid_t& uid);

// Whether the connection's other end belongs to the user running us.
bool IsSameUserLoopbackPeer(int connectedSocket);

}  // namespace ZRUtils
