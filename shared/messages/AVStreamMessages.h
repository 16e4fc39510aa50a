#pragma once

#include <cstdint>

#include "shared/messages/MessageHeader.h"

// Audio and video stream family (command types 6 and 7, alike): setting up
// and steering a live stream.
namespace SDK_AVStream {

class DisplayModeMessage : public SDK_Message::MessageHeader {
public:
    int32_t displayMode = 0;
    int32_t authorizeMode = 0;
};

class DisplayDirectionMessage : public SDK_Message::MessageHeader {
public:
    int32_t orientation = 0;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
};

class TouchRequestMessage : public SDK_Message::MessageHeader {
public:
    bool toggle = false;  // travels as the integer 1 or 0
};

class RatioRequestMessage : public SDK_Message::MessageHeader {
public:
    bool fill = false;  // travels as the integer 1 or 0
};

class PptStatusMessage : public SDK_Message::MessageHeader {
public:
    bool pptMode = false;
};

class PreviewDisplayModeMessage : public SDK_Message::MessageHeader {
public:
    int32_t videoPort = 0;
    int32_t previewWidth = 0;
    int32_t previewHeight = 0;
    int32_t rotation = 0;
    int32_t bitrate = 0;
};

// Only ever received (command 101); sending that command writes the
// header alone.
class ViewClientMessage : public SDK_Message::MessageHeader {
public:
    int32_t bitrate = 0;
};

class MediaPortMessage : public SDK_Message::ResponseMessage {
public:
    int32_t videoPort = 0;
    int32_t audioPort = 0;
    int32_t bitrate = 0;
};

class DisplaySizeMessage : public SDK_Message::MessageHeader {
public:
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
};

class TouchbackPortMessage : public SDK_Message::ResponseMessage {
public:
    int32_t udpServerPort = 0;
};

class PptOperateMessage : public SDK_Message::MessageHeader {
public:
    int32_t operate = 0;
};

}  // namespace SDK_AVStream
