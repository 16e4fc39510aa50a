// Decoding any bytes must neither crash nor hang, and every record it
// yields must encode back to a frame that decodes to the same bytes.
#include "platform/ZRControlMessage/ControlFrameReader.h"
#include "platform/ZRControlMessage/ControlProtocolSdk.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto buffer = std::make_shared<DataBuffer>(reinterpret_cast<const char*>(data),
                                               static_cast<int32_t>(size));
    for (const auto& record : ControlProtocolSdk::BufferToFrame(buffer)) {
        auto frame = ControlProtocolSdk::FrameToBuffer(record);
        if (!frame)
            std::abort();
        const auto again = ControlProtocolSdk::BufferToFrame(frame);
        if (again.size() != 1)
            std::abort();
        auto second = ControlProtocolSdk::FrameToBuffer(again.front());
        if (!second || second->size != frame->size ||
            std::memcmp(second->data, frame->data, frame->size) != 0)
            std::abort();
    }
    // The same bytes in reads of a size the first byte picks.
    if (size > 1) {
        const size_t chunk = 1 + data[0] % 16;
        ControlFrameReader reader;
        for (size_t pos = 1; pos < size; pos += chunk)
            (void)reader.Feed(reinterpret_cast<const char*>(data) + pos, std::min(chunk, size - pos));
        if (reader.PendingSize() > 10 + 64 * 1024)
            std::abort();
    }
    return 0;
}
