/*
 * Cuts the control channel's byte stream into frames and decodes each into a record. Input may be
 * split anywhere: pending_ keeps an unfinished frame between calls to Feed, which returns the
 * records completed so far. A bad frame discards everything still buffered, but records decoded
 * before it in the same call are returned.
 */
#include "platform/ZRControlMessage/ControlFrameReader.h"

#include "platform/ZRControlMessage/ControlFrameFormat.h"
#include "platform/ZRControlMessage/ControlRecordCodec.h"
#include "platform/logging/Logger.h"

#include <algorithm>
#include <cstring>

using namespace Control_Message::frame;

namespace {

uint32_t ReadU32(const char* p)
{
    uint32_t value = 0;
    // Building the number byte by byte works on any host and at any alignment: 00 01 00 00 gives
    // 256.
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return value;
}

// Whether the first `size` bytes can still start a frame.
bool PlausibleStart(const char* p, size_t size)
{
    // Compares only what has arrived: "ZR" may still become a frame, while "ZX" is refused without
    // waiting for the rest.
    const size_t magicBytes = std::min(size, sizeof(kMagic));
    if (std::memcmp(p, kMagic, magicBytes) != 0)
        return false;
    return size <= sizeof(kMagic) || static_cast<uint8_t>(p[4]) == kVersion;
}

}  // namespace

ControlFrameReader::Records ControlFrameReader::Feed(const char* data, size_t size)
{
    Records records;
    if (data && size > 0)
        pending_.append(data, size);

    size_t pos = 0;
    bool bad = false;
    while (pos < pending_.size()) {
        const char* frame = pending_.data() + pos;
        const size_t available = pending_.size() - pos;
        if (!PlausibleStart(frame, std::min(available, kHeaderSize))) {
            bad = true;
            break;
        }
        if (available < kHeaderSize)
            break;
        const uint8_t recordClass = static_cast<uint8_t>(frame[5]);
        const uint32_t bodySize = ReadU32(frame + 6);
        if (bodySize > kMaxBodySize) {
            bad = true;
            break;
        }
        // Cannot wrap below zero, as a full header is known to be there.
        if (available - kHeaderSize < bodySize)
            break;
        auto record = DecodeRecord(recordClass, frame + kHeaderSize, bodySize);
        if (!record) {
            bad = true;
            break;
        }
        records.push_back(std::move(record));
        pos += kHeaderSize + bodySize;
    }
    if (bad) {
        ZRLOG(2, "ControlFrameReader::Feed")
            << "Bad control frame, " << (pending_.size() - pos) << " bytes dropped after "
            << records.size() << " good frames";
        // There is no search for a next magic, so the next Feed must begin at a frame's start.
        pending_.clear();
    } else {
        pending_.erase(0, pos);
    }
    return records;
}
