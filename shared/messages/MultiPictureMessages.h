#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "shared/messages/MessageHeader.h"

// Multi-picture family (command type 14): several pictures offered at once.
namespace SDK_MultiPicture {

struct MultiPicture {
    int32_t port = 0;
    std::string uri;
    double maxZoomIn = 0.0;
    std::string md5;
};

struct FailedMultiPicture {
    std::string uri;
    std::string failReason;
};

class CountResponseMessage : public SDK_Message::MessageHeader {
public:
    int32_t supportCount = 0;
};

// pictureCount travels as given; it is not derived from the list.
class UploadRequestMessage : public SDK_Message::MessageHeader {
public:
    int32_t pictureCount = 0;
    std::list<MultiPicture> pictures;
};

class UploadResponseMessage : public SDK_Message::ResponseMessage {
public:
    int32_t supportCount = 0;
};

class DownloadResponseMessage : public SDK_Message::ResponseMessage {
public:
    std::list<FailedMultiPicture> failPictures;
};

}  // namespace SDK_MultiPicture
