#pragma once

#include <cstdint>
#include <string>

#include "shared/messages/MessageHeader.h"

// Media file family (command type 8): playing a media file on the receiver.
namespace SDK_AVFile {

class FileInfoMessage : public SDK_Message::MessageHeader {
public:
    int32_t port = 0;
    int32_t type = 0;
    std::string name;
    std::string uri;
    int32_t width = 0;
    int32_t height = 0;
};

class PlayProgressMessage : public SDK_Message::MessageHeader {
public:
    double progress = 0.0;
};

class VolumeSettingMessage : public SDK_Message::MessageHeader {
public:
    int32_t increment = 0;
};

class PlayTimeMessage : public SDK_Message::MessageHeader {
public:
    int32_t playTime = 0;
    int32_t isInitiative = 0;
    std::string videoId;
};

// The command number (109 to 112) tells the state; the payload names the
// video.
class PlayStateMessage : public SDK_Message::MessageHeader {
public:
    std::string videoId;
};

}  // namespace SDK_AVFile
