#pragma once

#include "platform/ZRTools/PipeEndpoint.h"

// The connecting end of a pipe. While no server listens (the GUI program
// is absent, in dongle mode or restarting) it tries again every second,
// and after a lost connection as well.
class PipeClient : public PipeEndpoint {
public:
    PipeClient() : PipeEndpoint(Role::Client) {}
};
