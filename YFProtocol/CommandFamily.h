#pragma once

#include <cstddef>
#include <cstdint>

#include "YFProtocol/ClassCodec.h"

// One family's command table: which class codec encodes and which decodes
// each command number. Asymmetric commands simply name two codecs.
namespace yfprotocol {

struct CommandRow {
    int32_t firstNum;
    int32_t lastNum;  // rows may cover a range of numbers sharing one class
    const ClassCodec* encoder;
    const ClassCodec* decoder;
};

struct CommandFamily {
    const CommandRow* rows;
    size_t rowCount;
    // Used for every number when set (command type 0: all header-only).
    const CommandRow* anyNumber;
    // Some families drop unknown numbers on receipt without complaint.
    bool silentUnknownOnDecode;

    const CommandRow* Find(int32_t cmdNum) const
    {
        if (anyNumber != nullptr)
            return anyNumber;
        for (size_t i = 0; i < rowCount; ++i) {
            if (cmdNum >= rows[i].firstNum && cmdNum <= rows[i].lastNum)
                return &rows[i];
        }
        return nullptr;
    }
};

template <size_t N>
constexpr CommandFamily MakeFamily(const CommandRow (&rows)[N], bool silentUnknownOnDecode = false)
{
    return CommandFamily{rows, N, nullptr, silentUnknownOnDecode};
}

constexpr CommandRow Same(int32_t num, const ClassCodec* codec)
{
    return CommandRow{num, num, codec, codec};
}

// The family of a command type, or null for a type no family owns.
const CommandFamily* FamilyForType(int32_t cmdType);

}  // namespace yfprotocol
