#pragma once
// Recording stand-in: the older codec's format is not known here, so it only records what it was handed and answers empty.

#include <list>
#include <memory>
#include <string>

#include "shared/DataBuffer.h"
#include "shared/messages/MessageHeader.h"

class ZRKTProtocol {
public:
    // Always an empty pointer.
    static std::shared_ptr<DataBuffer> FrameToBuffer(std::shared_ptr<SDK_Message::MessageHeader> message);

    // Always an empty list.
    static std::list<std::shared_ptr<SDK_Message::MessageHeader>> BufferToFrame(
        const std::string& text, std::shared_ptr<DataBuffer> buffer);

    // What the calls so far were handed, for tests of the callers.
    struct Record {
        int frameToBufferCalls = 0;
        int bufferToFrameCalls = 0;
        std::shared_ptr<SDK_Message::MessageHeader> lastMessage;
        std::string lastText;
        std::shared_ptr<DataBuffer> lastBuffer;
    };
    static Record Recorded();
    static void ClearRecord();
};
