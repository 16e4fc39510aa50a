#pragma once

#include "platform/ZRTools/PipeTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The byte form of one message on a pipe:
//   u32 message length (at most kMaxPipeMessageBytes), i32 pipe type,
//   the message,
// both integers little-endian.
constexpr uint32_t kMaxPipeMessageBytes = 1u << 20;
constexpr size_t kPipeFrameHeaderBytes = 8;

std::string EncodePipeFrame(PipeType type, const std::string& message);

// Cuts a byte stream into frames; a frame cut at a read boundary waits for
// the next read.
class PipeFrameReader {
public:
    enum class Result { Frame, NeedMore, Broken };

    void Append(const char* data, size_t size);
    // The next whole frame. Broken when a length is out of bounds: the
    // stream cannot be followed any further and the reader keeps nothing.
    Result Next(PipeType& type, std::string& message);
    size_t Buffered() const { return buffer_.size() - start_; }

private:
    std::string buffer_;
    size_t start_ = 0;
};
