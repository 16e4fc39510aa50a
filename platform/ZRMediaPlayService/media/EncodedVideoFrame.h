#pragma once

#include <cstdint>
#include <vector>

namespace zr::media {

// One H.264 access unit in Annex-B form (start codes included; a key
// frame carries its SPS and PPS), as it travels on the video connection.
struct EncodedVideoFrame {
    std::vector<uint8_t> bytes;
    // Capture time of the picture in microseconds of the sender's steady
    // clock, so a receiver on the same host can measure latency.
    int64_t presentationTimeUs = 0;
    bool keyFrame = false;
};

}  // namespace zr::media
