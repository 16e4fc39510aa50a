#pragma once

#include <cstdint>

// A steady clock for ordering things made one after another: milliseconds
// since an arbitrary start, never going backwards.
class SysClock {
public:
    static uint64_t GetTimestamp();
};
