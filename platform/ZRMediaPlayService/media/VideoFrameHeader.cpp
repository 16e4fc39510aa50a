/*
 * Writes and parses the fixed 17-byte header byte by byte, so neither the host's byte order nor
 * the buffer's alignment matters. The writer needs room for all 17 bytes.
 */
#include "platform/ZRMediaPlayService/media/VideoFrameHeader.h"

namespace zr::media {
namespace {

void PutBig(uint8_t* out, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        out[i] = uint8_t(value & 0xff);
}

uint64_t GetBig(const uint8_t* in, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | in[i];
    return value;
}

}  // namespace

void WriteVideoFrameHeader(const VideoFrameHeader& header, uint8_t* out) {
    PutBig(out, kVideoFrameMagic, 4);
    PutBig(out + 4, header.payloadLength, 4);
    PutBig(out + 8, uint64_t(header.presentationTimeUs), 8);
    out[16] = header.keyFrame ? 1 : 0;
}

HeaderCheck ReadVideoFrameHeader(const uint8_t* in, size_t size, VideoFrameHeader* header) {
    // Compares whatever part of the magic is there, so wrong bytes are rejected at once instead of
    // after 17 have arrived. With no bytes the answer is NeedMore.
    for (size_t i = 0; i < 4 && i < size; ++i) {
        if (in[i] != uint8_t(kVideoFrameMagic >> (24 - 8 * i)))
            return HeaderCheck::BadMagic;
    }
    if (size < kVideoFrameHeaderSize)
        return HeaderCheck::NeedMore;
    const uint32_t length = uint32_t(GetBig(in + 4, 4));
    if (length == 0 || length > kMaxVideoFramePayload)
        return HeaderCheck::BadLength;
    if (in[16] & ~1u)
        return HeaderCheck::BadFlags;
    // The caller's header is filled in only after every check has passed.
    header->payloadLength = length;
    header->presentationTimeUs = int64_t(GetBig(in + 8, 8));
    header->keyFrame = (in[16] & 1) != 0;
    return HeaderCheck::Ok;
}

}  // namespace zr::media
