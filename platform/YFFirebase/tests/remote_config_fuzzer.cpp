/*
 * Feeds libFuzzer's bytes to Parse and ignores the verdict: only crashes and sanitizer reports
 * count.
 */
#include "platform/YFFirebase/RemoteConfigJson.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FirebaseConfig::RemoteConfig config;
    std::string error;
    RemoteConfigJson::Parse(std::string(reinterpret_cast<const char*>(data), size), &config, &error);
    return 0;
}
