#pragma once

#include <sys/socket.h>

// The observer of SocketBuilder: called exactly once per started builder,
// on the builder's thread. When built, `socket` is the connected socket
// and the callee takes it over (it may leave -1 in it to say so; a socket
// left there is closed by the builder); when not built it is -1.
class ISocketBuilder {
public:
    virtual ~ISocketBuilder() = default;
    virtual void SocketBuilt(bool built, int& socket, sockaddr peer) = 0;
};
