/*
 * Joins a record's encoded body with a frame header, and turns a buffer of frames back into
 * records. Encoding gets the class tag and body from EncodeRecord, then writes magic, version, tag
 * and body length in front. Decoding lends the bytes to a ControlFrameReader that lives for one
 * call, so nothing carries over to the next buffer.
 */
#include "platform/ZRControlMessage/ControlProtocolSdk.h"

#include "platform/ZRControlMessage/ControlFrameFormat.h"
#include "platform/ZRControlMessage/ControlFrameReader.h"
#include "platform/ZRControlMessage/ControlRecordCodec.h"
#include "platform/logging/Logger.h"

#include <cstring>
#include <string>

using namespace Control_Message::frame;

std::shared_ptr<DataBuffer> ControlProtocolSdk::FrameToBuffer(
    const std::shared_ptr<Control_Message::ControlMessageHeader>& message)
{
    if (!message)
        return nullptr;
    uint8_t recordClass = 0;
    std::string body;
    if (!EncodeRecord(*message, recordClass, body)) {
        ZRLOG(2, "ControlProtocolSdk::FrameToBuffer") << "Unknown record class, not encoded";
        return nullptr;
    }
    // Checked before the header is built, so the length written below stays within the limit.
    if (body.size() > kMaxBodySize) {
        ZRLOG(2, "ControlProtocolSdk::FrameToBuffer")
            << "Record of " << body.size() << " bytes is over the frame limit, not encoded";
        return nullptr;
    }
    std::string frame(kMagic, sizeof(kMagic));
    frame.push_back(static_cast<char>(kVersion));
    frame.push_back(static_cast<char>(recordClass));
    const uint32_t length = static_cast<uint32_t>(body.size());
    // Low byte first, whatever the byte order of the machine: a body of 18 bytes is announced as
    // 12 00 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        frame.push_back(static_cast<char>((length >> shift) & 0xff));
    frame += body;
    return std::make_shared<DataBuffer>(frame.data(), static_cast<int32_t>(frame.size()));
}

std::list<std::shared_ptr<Control_Message::ControlMessageHeader>> ControlProtocolSdk::BufferToFrame(
    const std::shared_ptr<DataBuffer>& buffer)
{
    if (!buffer || !buffer->data || buffer->size <= 0)
        return {};
    ControlFrameReader reader;
    return reader.Feed(buffer->data, static_cast<size_t>(buffer->size));
}
