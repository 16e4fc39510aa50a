/*
 * Plain data holders for the desktop messages: each class adds its own payload fields to the
 * header it inherits, and numbers start at 0 until someone fills them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "shared/messages/MessageHeader.h"

// Desktop family (command type 4): the receiver's desktop, casting to an
// address, on-screen marking.
namespace SDK_Desktop {

class RDRequestMessage : public SDK_Message::MessageHeader {
public:
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
};

// Being a ResponseMessage, it also carries resultType and failReason beside the port and size.
class RDResponseMessage : public SDK_Message::ResponseMessage {
public:
    int32_t videoPort = 0;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
};

class CastStartMessage : public SDK_Message::MessageHeader {
public:
    int32_t port = 0;
    std::string clientIp;
};

class MarkStateMessage : public SDK_Message::MessageHeader {
public:
    int8_t state = 0;
};

class MarkModeMessage : public SDK_Message::MessageHeader {
public:
    int8_t mode = 0;
    int32_t penColor = 0;
};

}  // namespace SDK_Desktop
