// A post from a peer: decoding any bytes must not crash, and a decoded post
// encodes back to the same bytes.
#include "platform/os/messagebus/WindowMessageBus.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const uint32_t known = zr::os::RegisterWindowMessage("Known");
    (void)known;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    zr::os::WindowMessage message;
    if (zr::os::DecodeWindowPost(bytes, message) == zr::os::PostDecoding::Decoded) {
        const std::string again = zr::os::EncodeWindowPost(
            zr::os::RegisteredMessageName(message.message), message.wParam, message.lParam);
        if (again != bytes)
            std::abort();
    }
    return 0;
}
