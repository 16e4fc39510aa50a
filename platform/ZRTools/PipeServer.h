#pragma once

#include "platform/ZRTools/PipeEndpoint.h"

// The serving end of a pipe. One client at a time: a newer one replaces
// the older. Each client that connects is reported by
// PipeCallback::ClientConnected. A socket file that a dead server left is
// replaced; a live server's is kept (Start fails).
class PipeServer : public PipeEndpoint {
public:
    PipeServer() : PipeEndpoint(Role::Server) {}
};
