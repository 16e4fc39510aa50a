/*
 * Cuts bytes that arrive in pieces of any size into FLV tags and rewrites their H.264 payload with
 * start codes. Feed appends to buffer_; Next parses the stream header once, then has TakeTag move
 * at_ over one whole tag at a time until a video tag yields bytes. A configuration tag sets
 * lengthSize_, which AppendUnits needs for the tags after it. Once broken_ is set it stays set:
 * Feed ignores input and Next returns false.
 */
#include "platform/ZRMediaPlayService/media/benchmarks/FlvVideoReader.h"

#include <cstring>

namespace zr::media::bench {
namespace {

constexpr size_t kTagHeader = 11;
constexpr size_t kLargestTag = 16u << 20;
const uint8_t kStartCode[] = {0, 0, 0, 1};

uint32_t BigEndian(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return value;
}

void AppendNal(const uint8_t* nal, size_t size, std::vector<uint8_t>* unit) {
    unit->insert(unit->end(), kStartCode, kStartCode + sizeof kStartCode);
    unit->insert(unit->end(), nal, nal + size);
}

}  // namespace

void FlvVideoReader::Feed(const uint8_t* data, size_t size) {
    if (broken_)
        return;
    // Consumed bytes are dropped when all are read, otherwise only past 1 MiB, so the unread rest
    // is not moved down on each call.
    if (at_ > 0 && at_ == buffer_.size()) {
        buffer_.clear();
        at_ = 0;
    } else if (at_ > (1u << 20)) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + long(at_));
        at_ = 0;
    }
    buffer_.insert(buffer_.end(), data, data + size);
}

bool FlvVideoReader::Next(std::vector<uint8_t>* unit, bool* keyFrame) {
    if (!headerRead_) {
        // "FLV", version, flags, header size; then the first previous-tag size.
        if (buffer_.size() - at_ < 13)
            return false;
        const uint8_t* p = buffer_.data() + at_;
        const uint32_t headerSize = BigEndian(p + 5, 4);
        if (std::memcmp(p, "FLV", 3) != 0 || headerSize < 9 || headerSize > 64) {
            broken_ = true;
            return false;
        }
        // A 9-byte header needs 9 + 4 = 13 bytes here. Until they are in, at_ stays put and the
        // next call parses the header again.
        if (buffer_.size() - at_ < headerSize + 4)
            return false;
        at_ += headerSize + 4;
        headerRead_ = true;
    }
    bool isVideo = false;
    while (!broken_) {
        unit->clear();
        if (!TakeTag(unit, keyFrame, &isVideo))
            return false;
        if (isVideo && !unit->empty())
            return true;
    }
    return false;
}

// False means too few bytes, with at_ unmoved so the call can be repeated after Feed, or that
// broken_ is now set. True with an empty unit means the tag was passed over.
bool FlvVideoReader::TakeTag(std::vector<uint8_t>* unit, bool* keyFrame, bool* isVideo) {
    if (buffer_.size() - at_ < kTagHeader)
        return false;
    const uint8_t* tag = buffer_.data() + at_;
    const size_t dataSize = BigEndian(tag + 1, 3);
    if (dataSize > kLargestTag) {
        broken_ = true;
        return false;
    }
    if (buffer_.size() - at_ < kTagHeader + dataSize + 4)
        return false;
    const uint8_t* data = tag + kTagHeader;
    at_ += kTagHeader + dataSize + 4;
    *isVideo = (tag[0] & 0x1f) == 9;
    if (!*isVideo || dataSize < 5)
        return true;
    if ((data[0] & 0x0f) != 7) {  // not H.264
        broken_ = true;
        return false;
    }
    *keyFrame = (data[0] >> 4) == 1;
    // Byte 1 is the packet type: 0 carries the decoder configuration, 1 carries NAL units, others
    // add nothing. The payload follows a 3-byte composition time, hence the offset of 5.
    const bool ok = data[1] == 0 ? AppendParameterSets(data + 5, dataSize - 5, unit)
                  : data[1] == 1 ? AppendUnits(data + 5, dataSize - 5, unit)
                                 : true;
    if (!ok)
        broken_ = true;
    return ok;
}

bool FlvVideoReader::AppendParameterSets(const uint8_t* record, size_t size,
                                         std::vector<uint8_t>* unit) {
    // The decoder configuration record: five bytes, then the sequence and
    // picture parameter sets, each counted and each with a 16-bit length.
    if (size < 6)
        return false;
    lengthSize_ = (record[4] & 3) + 1;
    size_t at = 5;
    for (int list = 0; list < 2; ++list) {
        if (at >= size)
            return false;
        // The sequence set count is only the low five bits, so 0xe1 means one set; the picture set
        // count is the whole byte.
        const int count = list == 0 ? record[at] & 0x1f : record[at];
        ++at;
        for (int i = 0; i < count; ++i) {
            if (size - at < 2)
                return false;
            const size_t length = BigEndian(record + at, 2);
            at += 2;
            if (size - at < length)
                return false;
            AppendNal(record + at, length, unit);
            at += length;
        }
    }
    return true;
}

// Puts a start code in place of each length prefix: with lengthSize_ 4, 00 00 00 05 and five bytes
// become 00 00 00 01 and the same five.
bool FlvVideoReader::AppendUnits(const uint8_t* data, size_t size, std::vector<uint8_t>* unit) const {
    size_t at = 0;
    while (at < size) {
        if (size - at < size_t(lengthSize_))
            return false;
        const size_t length = BigEndian(data + at, lengthSize_);
        at += size_t(lengthSize_);
        if (size - at < length)
            return false;
        AppendNal(data + at, length, unit);
        at += length;
    }
    return true;
}

}  // namespace zr::media::bench
