#pragma once

#include <cstdint>
#include <string>

#include "shared/messages/MessageHeader.h"

// Control family (command type 3): remote control of the receiver and the
// set-up of the control channel.
//
// CoordinateMessage, CursorMoveMessage, VolumeControlMessage and
// FunctionKeyMessage hold a 32-bit timestamp of their own that hides the
// header's 64-bit one; both travel (the header's in the envelope, the
// class's under the payload key "timestamp").
namespace SDK_Control {

class ControlRequestMessage : public SDK_Message::MessageHeader {
public:
    int32_t requestType = 0;
};

class SocketPortMessage : public SDK_Message::ResponseMessage {
public:
    int32_t port = 0;
};

class KeyBoardTextMessage : public SDK_Message::MessageHeader {
public:
    std::string content;  // UTF-8
};

// One pointer event; the command number (21 to 29) tells which kind.
class CoordinateMessage : public SDK_Message::MessageHeader {
public:
    int32_t timestamp = 0;
    bool enable = false;  // travels as the integer 1 or 0
    double x = 0.0;
    double y = 0.0;
};

class CursorMoveMessage : public SDK_Message::MessageHeader {
public:
    int32_t timestamp = 0;
    int32_t direction = 0;
};

class VolumeControlMessage : public SDK_Message::MessageHeader {
public:
    int32_t timestamp = 0;
    int32_t increment = 0;
};

class FunctionKeyMessage : public SDK_Message::MessageHeader {
public:
    int32_t timestamp = 0;
    int32_t function = 0;
};

class TouchMessage : public SDK_Message::MessageHeader {
public:
    int8_t Action = 0;
    int32_t TouchX = 0;
    int32_t TouchY = 0;
};

}  // namespace SDK_Control
