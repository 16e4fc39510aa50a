#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

// A block of bytes handed between a codec and its caller, always held by a
// shared pointer (std::shared_ptr<DataBuffer>) and never copied: it owns
// `data` (malloc'd, no terminating zero), freed on destruction. A reader
// may lower `size` below what was allocated (a receive buffer holds what
// arrived), never raise it.
struct DataBuffer {
    DataBuffer() = default;
    // `count` zeroed bytes; a count of zero or less gives an empty buffer.
    // Throws std::bad_alloc when the block cannot be had.
    explicit DataBuffer(int32_t count)
    {
        if (count <= 0)
            return;
        data = static_cast<char*>(std::calloc(static_cast<size_t>(count), 1));
        if (data == nullptr)
            throw std::bad_alloc();
        size = count;
    }
    // A copy of `count` bytes.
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

    int32_t size = 0;      // bytes in data
    char* data = nullptr;
};
