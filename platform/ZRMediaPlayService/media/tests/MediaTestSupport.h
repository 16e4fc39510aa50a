/*
 * Gives media tests known pictures to send and ways to judge what comes back. SolidBgra makes a
 * source of one colour, MeanColour and Near compare a decoded area with it despite coding losses,
 * and PlaneChecksum tells whether two pictures are identical or not.
 */
#pragma once

#include "platform/ZRMediaPlayService/media/BgraImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zr::media::testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A solid BGRA picture and the view of it.
struct SolidBgra {
    SolidBgra(int width, int height, Rgb colour) : pixels(size_t(width) * height * 4) {
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = uint8_t(colour.b);
            pixels[i + 1] = uint8_t(colour.g);
            pixels[i + 2] = uint8_t(colour.r);
            pixels[i + 3] = 0;
        }
        // The view borrows the memory of pixels, so it is valid only while that vector lives and
        // is not resized. Rows are packed, with a pitch of four bytes per pixel.
        view = {pixels.data(), width, height, width * 4};
    }
    std::vector<uint8_t> pixels;
    BgraImage view;
};

// The mean colour of a rectangle of I420 planes (BT.601, limited range, as
// swscale writes by default).
inline Rgb MeanColour(uint8_t** planes, const int* pitches, int x0, int y0, int x1, int y1) {
    double y = 0, u = 0, v = 0;
    int n = 0;
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col, ++n) {
            y += planes[0][row * pitches[0] + col];
            // Each chroma sample covers two by two pixels: row 5, column 7 takes its chroma from
            // row 2, column 3.
            u += planes[1][(row / 2) * pitches[1] + col / 2];
            v += planes[2][(row / 2) * pitches[2] + col / 2];
        }
    }
    // An empty rectangle gives black instead of a division by zero.
    if (n == 0)
        return {};
    y = y / n - 16;
    u = u / n - 128;
    v = v / n - 128;
    // Cuts off what falls outside a byte and rounds the rest. With neutral chroma, a mean luma of
    // 235 gives 1.164 * 219 = 254.9, hence 255.
    auto clamp = [](double c) { return int(c < 0 ? 0 : c > 255 ? 255 : c + 0.5); };
    return {clamp(1.164 * y + 1.596 * v), clamp(1.164 * y - 0.392 * u - 0.813 * v),
            clamp(1.164 * y + 2.017 * u)};
}

// A checksum of the visible pixels of three I420 planes.
inline uint64_t PlaneChecksum(int width, int height, uint8_t* const* planes, const int* pitches) {
    // Every byte is mixed in before a multiplication, so the order of the bytes counts as well as
    // their values. The padding between width and pitch is skipped.
    uint64_t sum = 1469598103934665603ull;
    for (int p = 0; p < 3; ++p) {
        const int w = p ? width / 2 : width, h = p ? height / 2 : height;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                sum = (sum ^ planes[p][y * pitches[p] + x]) * 1099511628211ull;
    }
    return sum;
}

// The tolerance is inclusive and applies to each channel alone: with 8, 100 matches 108 but not
// 109.
inline bool Near(Rgb a, Rgb b, int tolerance) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

}  // namespace zr::media::testing
