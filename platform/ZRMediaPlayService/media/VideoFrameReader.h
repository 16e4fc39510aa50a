#pragma once

#include "platform/ZRMediaPlayService/media/EncodedVideoFrame.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zr::media {

// Cuts the bytes of a video connection back into frames, whatever the read
// boundaries. A bad header (wrong magic, absurd length, unknown flags) is
// logged and skipped: the reader drops bytes up to the next magic and goes
// on, so one broken frame never ends the stream. It holds at most one
// header and one payload.
class VideoFrameReader {
public:
    void Feed(const uint8_t* data, size_t size);
    // The next whole frame, when there is one.
    bool Next(EncodedVideoFrame* frame);

    // Bytes thrown away while looking for a header.
    uint64_t SkippedBytes() const { return skipped_; }
    uint64_t BadHeaders() const { return badHeaders_; }

private:
    void DropUpToNextMagic();

    std::vector<uint8_t> buffer_;
    size_t start_ = 0;
    uint64_t skipped_ = 0;
    uint64_t badHeaders_ = 0;
    bool inGarbage_ = false;
};

}  // namespace zr::media
