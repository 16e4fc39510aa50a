#pragma once

#include <cstddef>
#include <cstdint>

namespace zr::media {

// The header before each frame on a video connection, all big-endian:
//   magic "QDVF" (4 bytes), payload length (u32), presentation time in
//   microseconds (i64), flags (u8, bit 0: key frame; other bits zero).
constexpr uint32_t kVideoFrameMagic = 0x51445646;
constexpr size_t kVideoFrameHeaderSize = 17;
// Larger than any 4K key frame at the bit rates used; a length above it is
// a broken or hostile stream.
constexpr uint32_t kMaxVideoFramePayload = 16u << 20;

struct VideoFrameHeader {
    uint32_t payloadLength = 0;
    int64_t presentationTimeUs = 0;
    bool keyFrame = false;
};

enum class HeaderCheck { Ok, NeedMore, BadMagic, BadLength, BadFlags };

void WriteVideoFrameHeader(const VideoFrameHeader& header, uint8_t* out);
// Reads a header from the first `size` bytes at `in`.
HeaderCheck ReadVideoFrameHeader(const uint8_t* in, size_t size, VideoFrameHeader* header);

}  // namespace zr::media
