#pragma once

#include <cstdint>
#include <string>

#include "shared/messages/MessageHeader.h"

// Picture family (command type 9): one picture shown on the receiver. The
// class names are spelled "Pictrue" on purpose: peers know them so.
namespace SDK_Picture {

class PictrueUrlMessage : public SDK_Message::MessageHeader {
public:
    int32_t port = 0;
    int32_t animation = 0;
    double maxZoomIn = 0.0;
    std::string md5;
    std::string uri;
};

class DLResultMessage : public SDK_Message::ResponseMessage {
public:
    std::string imageId;
};

class PictrueScaleMessage : public SDK_Message::MessageHeader {
public:
    double scale = 0.0;
    double centerX = 0.0;
    double centerY = 0.0;
    std::string imageId;
};

// Same members and keys as PictrueScaleMessage: "scale" carries the
// rotation.
class PictrueRotateMessage : public SDK_Message::MessageHeader {
public:
    double scale = 0.0;
    double centerX = 0.0;
    double centerY = 0.0;
    std::string imageId;
};

}  // namespace SDK_Picture
