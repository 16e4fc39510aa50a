// Bytes from a peer into both framings of the decoder and the stream
// reader; every message decoded is sent back through the encoder.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "YFProtocol/YFProtocol.h"

namespace {

void Reencode(const YFProtocol::MessageList& messages)
{
    for (const auto& message : messages) {
        YFProtocol::Serialize(message, true);
        YFProtocol::Serialize(message, false);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The codec prints its complaints on standard output.
    std::freopen("/dev/null", "w", stdout);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto buffer = std::make_shared<DataBuffer>(static_cast<int32_t>(size));
    if (size > 0)
        std::memcpy(buffer->data, data, size);
    Reencode(YFProtocol::Deserialize(buffer, true));
    Reencode(YFProtocol::Deserialize(buffer, false));

    size_t consumed = 0;
    bool broken = false;
    Reencode(YFProtocol::DeserializeAvailable(reinterpret_cast<const char*>(data), size, consumed, &broken));
    if (consumed > size)
        __builtin_trap();
    return 0;
}
