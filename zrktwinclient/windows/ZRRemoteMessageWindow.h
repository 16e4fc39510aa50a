#pragma once

#include <cstdint>

// The GUI's side of the link to the hidden host: the two registered
// messages the programs exchange, and the client-start post that asks the
// host for its control server's port.
class ZRRemoteMessageWindow {
public:
    ZRRemoteMessageWindow();

    // Posts ClientStartMessage to the host's window, or logs that there is
    // none (the host then announces its port itself when it starts).
    void SendClientStartMessage();

    const uint32_t PortNotifyMessage;
    const uint32_t ClientStartMessage;
};
