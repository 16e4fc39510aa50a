#pragma once

#include <cstdint>
#include <string>

#include "shared/messages/MessageHeader.h"

// WebRTC family (command type 10): signalling of a WebRTC stream. The
// session descriptions and candidates are opaque text to the codec.
namespace SDK_WebRTC {

class WebRTCStartMessage : public SDK_Message::MessageHeader {
public:
    int32_t displayMode = 0;
    int32_t authorizeMode = 0;
};

class SdpDescriptionMessage : public SDK_Message::MessageHeader {
public:
    int32_t type = 0;
    std::string sdp;
};

class SdpCandidateMessage : public SDK_Message::MessageHeader {
public:
    std::string sdpMid;
    int32_t sdpMLineIndex = 0;
    std::string candidate;
};

class RendererSizeMessage : public SDK_Message::MessageHeader {
public:
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
};

}  // namespace SDK_WebRTC
