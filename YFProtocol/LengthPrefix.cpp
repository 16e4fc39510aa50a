/*
 * Writes and reads a length as a varint, seven bits per byte with the lowest group first and the
 * top bit set on every written byte but the last.
 */
#include "YFProtocol/LengthPrefix.h"

#include <limits>

namespace yfprotocol {

size_t LengthPrefixSize(uint32_t value)
{
    size_t bytes = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++bytes;
    }
    return bytes;
}

size_t WriteLengthPrefix(uint32_t value, uint8_t* out)
{
    size_t written = 0;
    while (value >= 0x80) {
        // 300 is written as AC 02: its low seven bits, 2C, with the top bit set, then 300 >> 7 =
        // 2.
        out[written++] = static_cast<uint8_t>(value | 0x80);
        value >>= 7;
    }
    out[written++] = static_cast<uint8_t>(value);
    return written;
}

LengthPrefixRead ReadLengthPrefix(const uint8_t* data, size_t size, uint32_t& length,
                                  size_t& prefixBytes)
{
    constexpr size_t kMaxVarintBytes = 10;
    // 64 bits wide, since five groups of seven make 35 bits and would overflow 32 before the range
    // check below.
    uint64_t value = 0;
    for (size_t i = 0; i < kMaxVarintBytes; ++i) {
        if (i == size)
            return LengthPrefixRead::Cut;
        const uint8_t byte = data[i];
        // Padding bytes past the fifth may only continue the varint.
        if (i < kMaxLengthPrefixBytes)
            value |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
        else if ((byte & 0x7F) != 0)
            return LengthPrefixRead::Malformed;
        if ((byte & 0x80) == 0) {
            if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return LengthPrefixRead::Malformed;
            length = static_cast<uint32_t>(value);
            prefixBytes = i + 1;
            return LengthPrefixRead::Complete;
        }
    }
    return LengthPrefixRead::Malformed;
}

}  // namespace yfprotocol
