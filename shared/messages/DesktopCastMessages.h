#pragma once

#include <cstdint>
#include <string>

#include "shared/messages/MessageHeader.h"

// Desktop-cast family (command type 12): whether a desktop is being cast,
// and where.
namespace SDK_DesktopCast {

class DesktopCastMessage : public SDK_Message::MessageHeader {
public:
    bool isCasting = false;
    std::string roomId;
    std::string ip;
    int32_t port = 0;
    int32_t count = 0;
};

}  // namespace SDK_DesktopCast
