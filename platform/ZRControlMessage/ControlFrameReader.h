#pragma once

#include "platform/ZRControlMessage/ControlMessages.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>

// Turns the bytes of one connection into records, read by read. A frame
// cut by the end of a read is kept and completed by the next one; a bad
// frame (wrong magic or version, unknown class, oversized or malformed
// body) drops the rest of that read, while the good frames before it are
// returned. Reset when the connection is replaced. One thread at a time.
class ControlFrameReader {
public:
    using Records = std::list<std::shared_ptr<Control_Message::ControlMessageHeader>>;

    Records Feed(const char* data, size_t size);
    void Reset() { pending_.clear(); }
    // Bytes of a cut frame waiting for the next read.
    size_t PendingSize() const { return pending_.size(); }

private:
    std::string pending_;
};
