// Update gateway answers: parsed into the answer record, never a crash.
#include "ZRKTRemoteControlService/ota/OtaBase.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OtaBase base;
    const UpdateVersionInfo info = base.ParseUpdateVersionInfo(std::string(reinterpret_cast<const char*>(data), size));
    (void)IsMd5Text(info.fileMd5);
    (void)IsHttpsUrl(info.downloadUrl);
    return 0;
}
