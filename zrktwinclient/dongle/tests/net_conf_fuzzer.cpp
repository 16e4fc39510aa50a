/*
 * Feeds the net.conf parser arbitrary bytes, copied into a string first because it takes
 * zero-terminated text without a length.
 */
#include "zrktwinclient/dongle/Dongle.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    DongleNetConf conf;
    Dongle::ParseNetConf(text.c_str(), conf);
    return 0;
}
