#pragma once

#include <cstddef>
#include <cstdint>

// The varint length in front of each delimited envelope, written and read
// as protobuf's delimited helpers do (those live only in the full runtime;
// this library links the lite one).
namespace yfprotocol {

constexpr size_t kMaxLengthPrefixBytes = 5;

// Bytes the varint of value takes.
size_t LengthPrefixSize(uint32_t value);

// Writes the varint of value at out (room for LengthPrefixSize(value)
// bytes); returns the bytes written.
size_t WriteLengthPrefix(uint32_t value, uint8_t* out);

enum class LengthPrefixRead {
    Complete,   // length and prefixBytes are set
    Cut,        // the data ends inside the varint
    Malformed,  // more than ten bytes, or a length above INT32_MAX
};

LengthPrefixRead ReadLengthPrefix(const uint8_t* data, size_t size, uint32_t& length,
                                  size_t& prefixBytes);

}  // namespace yfprotocol
