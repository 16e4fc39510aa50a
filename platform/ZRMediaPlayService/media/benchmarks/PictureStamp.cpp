/*
 * Holds both ends of the picture stamp: the clock, the bit pattern to draw, and the reader that
 * averages luma block by block and compares the two rows.
 */
#include "platform/ZRMediaPlayService/media/benchmarks/PictureStamp.h"

#include <time.h>

namespace zr::media::bench {

int64_t MonotonicUs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

bool StampBit(uint32_t value, int row, int column) {
    const uint32_t word = row == 0 ? value : ~value;
    // Column 0 is the highest bit, matching the left shift in ReadStamp.
    return (word >> (kStampColumns - 1 - column)) & 1u;
}

bool ReadStamp(const uint8_t* luma, int pitch, int width, int height, int screenWidth,
               uint32_t* value) {
    if (!luma || screenWidth <= 0 || width <= 0)
        return false;
    const double scale = double(width) / double(screenWidth);
    const int block = int(kStampBlock * scale);
    const int probe = block / 2;  // the middle half of each block, each way
    // At half scale a block is 16 pixels, so probe is 8 and pixels 4 to 11 are averaged, clear of
    // the blurred edges.
    if (probe < 2 || kStampHeight * scale > height || kStampWidth * scale > width)
        return false;
    uint32_t words[kStampRows] = {0, 0};
    for (int row = 0; row < kStampRows; ++row) {
        for (int column = 0; column < kStampColumns; ++column) {
            // Scaling the full offset keeps rounding from adding up: at scale 2/3, column 31
            // starts at 661, not 31 * 21 = 651.
            const int x0 = int(column * kStampBlock * scale) + block / 4;
            const int y0 = int(row * kStampBlock * scale) + block / 4;
            unsigned sum = 0;
            for (int y = y0; y < y0 + probe; ++y)
                for (int x = x0; x < x0 + probe; ++x)
                    sum += luma[size_t(y) * size_t(pitch) + size_t(x)];
            const unsigned mean = sum / unsigned(probe * probe);
            // Between a dark block and a light one; a grey is neither.
            if (mean > 96 && mean < 160)
                return false;
            words[row] = (words[row] << 1) | (mean >= 160 ? 1u : 0u);
        }
    }
    if (words[0] != ~words[1])
        return false;
    *value = words[0];
    return true;
}

int64_t StampAgeUs(uint32_t stamp, int64_t laterUs) {
    // Unsigned subtraction survives the 32-bit wrap: stamp 0xffffff00 read at 0x100 gives 0x200,
    // 512 us. The signed cast lets a later stamp come out negative.
    return int64_t(int32_t(uint32_t(laterUs) - stamp));
}

}  // namespace zr::media::bench
