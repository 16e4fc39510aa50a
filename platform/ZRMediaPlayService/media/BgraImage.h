#pragma once

#include <cstdint>

namespace zr::media {

// A view of 32-bit pixels in memory order B, G, R, X (what X11 gives on a
// little-endian 24- or 32-bit display). Does not own the pixels.
struct BgraImage {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes from one row to the next
};

}  // namespace zr::media
