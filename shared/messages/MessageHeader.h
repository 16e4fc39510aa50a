#pragma once

#include <cstdint>
#include <string>

// The header every message shares, and the generic replies that many
// families use. The header's numbers travel in the envelope's own fields;
// everything a derived class adds travels as JSON in the payload.
namespace SDK_Message {

class MessageHeader {
public:
    MessageHeader() = default;
    MessageHeader(const MessageHeader&) = default;
    MessageHeader& operator=(const MessageHeader&) = default;
    virtual ~MessageHeader() = default;

    uint8_t headerMark = 0;  // set on receipt only
    int8_t cmdType = 0;      // command family
    int8_t cmdNum = 0;       // command number within the family
    int32_t headerWord = 0;  // carried unchanged both ways
    int64_t timestamp = 0;
    std::string rawPayload;  // the JSON text exactly as received
};

class ResponseMessage : public MessageHeader {
public:
    int32_t resultType = 0;
    std::string failReason;
};

// The reply to a close request.
class CloseResponseMessage : public MessageHeader {
public:
    int32_t type = 0;
};

// Names a relay server.
class LcxServerResponseMessage : public MessageHeader {
public:
    int32_t lcxServerPort = 0;
    std::string lcxServerIp;
};

}  // namespace SDK_Message
