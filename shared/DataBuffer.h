#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

// A block of bytes handed between a codec and its caller, always held by a
// shared pointer and never copied: it owns `data` (malloc'd, no
// terminating zero). A reader may lower `size` below what was allocated
// (a receive buffer holds what arrived), never raise it.
struct DataBuffer {
    DataBuffer() = default;
    // `count` zeroed bytes; a negative count gives an empty buffer.
    explicit DataBuffer(int32_t count)
    {
        if (count <= 0)
            return;
        data = static_cast<char*>(std::calloc(static_cast<size_t>(count), 1));
        if (data)
            size = count;
    }
    DataBuffer(const char* bytes, int32_t count) : DataBuffer(count)
    {
        if (data && bytes)
            std::memcpy(data, bytes, static_cast<size_t>(size));
    }
    virtual ~DataBuffer()
    {
        std::free(data);
        data = nullptr;
    }
    DataBuffer(const DataBuffer&) = delete;
    DataBuffer& operator=(const DataBuffer&) = delete;

    int32_t size = 0;
    char* data = nullptr;
};
