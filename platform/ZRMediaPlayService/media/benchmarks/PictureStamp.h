#pragma once

#include <cstdint>

// A time stamp drawn into the cast picture and read back from the decoded
// one: 32 bits of CLOCK_MONOTONIC microseconds and their complement, as
// blocks big enough to survive the encoder (black for 0, white for 1), in
// rows of 32 from the top left corner of the screen. A read whose two
// halves disagree is a misread.
namespace zr::media::bench {

constexpr int kStampBlock = 32;    // pixels a side, on the screen
constexpr int kStampColumns = 32;
constexpr int kStampRows = 2;      // the value, then its complement
constexpr int kStampWidth = kStampBlock * kStampColumns;
constexpr int kStampHeight = kStampBlock * kStampRows;

// CLOCK_MONOTONIC in microseconds (shared by every process of this machine).
int64_t MonotonicUs();

// Whether block (row, column) is white for `value`.
bool StampBit(uint32_t value, int row, int column);

// Reads a stamp from a decoded luma plane of width x height showing a
// screen `screenWidth` pixels wide (the picture may be scaled); false when
// the picture shows no stamp or a misread.
bool ReadStamp(const uint8_t* luma, int pitch, int width, int height, int screenWidth,
               uint32_t* value);

// `laterUs` minus the stamp, for clocks less than 35 minutes apart.
int64_t StampAgeUs(uint32_t stamp, int64_t laterUs);

}  // namespace zr::media::bench
