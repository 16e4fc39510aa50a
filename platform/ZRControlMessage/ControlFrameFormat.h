#pragma once

#include <cstddef>
#include <cstdint>

// The frame of one record on the control channel, all numbers
// little-endian:
//   magic "ZRCM" (4 bytes), version (1 byte), record class (1 byte),
//   body length (u32), body.
// The body holds the record's fields in declaration order, base fields
// first: bool as 1 byte (0 or 1), int32 as 4 bytes, a string as its u32
// length and its bytes.
namespace Control_Message::frame {

constexpr char kMagic[4] = {'Z', 'R', 'C', 'M'};
constexpr uint8_t kVersion = 1;
constexpr size_t kHeaderSize = 10;
// No record of this system comes near this; a longer body is refused so
// that a peer cannot make the reader hold much memory.
constexpr uint32_t kMaxBodySize = 64 * 1024;

enum RecordClass : uint8_t {
    HeaderClass = 1,
    ResponseClass = 2,
    CoordinateClass = 3,
    KeybdTextClass = 4,
    CursorMoveClass = 5,
    VolumeClass = 6,
    FunctionKeyClass = 7,
};

}  // namespace Control_Message::frame
