#pragma once

#include <cstdint>
#include <string>

#include "shared/messages/MessageHeader.h"

// AirPlay family (command type 5): publishing the receiver's AirPlay
// services and connection-state notices.
namespace SDK_AirPlay {

class BonjourRequestMessage : public SDK_Message::MessageHeader {
public:
    int32_t authorizeMode = 0;
};

// Its reason travels under "FailReason" (capital F), unlike every other
// reply.
class BonjourResponseMessage : public SDK_Message::ResponseMessage {
public:
    int32_t port = 0;
    std::string airplayName;
    std::string airplayTxt;
    std::string airtunesName;
    std::string airtunesTxt;
};

class ConnectStateMessage : public SDK_Message::MessageHeader {
public:
    int32_t type = 0;
    int32_t state = 0;
    std::string additionalInfo;
};

}  // namespace SDK_AirPlay
