#pragma once

#include <cstdint>
#include <string>

#include "shared/messages/MessageHeader.h"

// Document family (command type 11): offering a document and setting up
// its transfer over a separate connection.
namespace SDK_DocFile {

class DLRequestMessage : public SDK_Message::MessageHeader {
public:
    int32_t port = 0;
    bool open = false;  // travels as the integer 1 or 0
    std::string uri;
    std::string name;
    std::string md5;
};

class DLFileTransferMessage : public SDK_Message::MessageHeader {
public:
    int32_t serverPort = 0;
    int64_t fileSize = 0;
    std::string mimeType;
    std::string fileName;
    std::string fileMd5;
    std::string modelName;
    int32_t source = 0;
    int32_t state = 0;
    std::string clientIp;
    int32_t clientPort = 0;
};

}  // namespace SDK_DocFile
