#pragma once

#include "platform/ZRControlMessage/ControlMessages.h"
#include "shared/DataBuffer.h"

#include <list>
#include <memory>

// The control channel's codec (frame layout in ControlFrameFormat.h).
class ControlProtocolSdk {
public:
    // One whole frame of the record; null for a null record, a record
    // class the codec does not know, or a body over the frame limit.
    static std::shared_ptr<DataBuffer> FrameToBuffer(
        const std::shared_ptr<Control_Message::ControlMessageHeader>& message);

    // Every whole frame in the buffer, in order, each as its record class.
    // Stateless: a frame cut at the end is dropped; a connection that reads
    // in chunks keeps a ControlFrameReader instead.
    static std::list<std::shared_ptr<Control_Message::ControlMessageHeader>> BufferToFrame(
        const std::shared_ptr<DataBuffer>& buffer);
};
