// Full service names as a Bonjour service reports them in resolve replies:
// unescaping the instance label must stay inside the text and never grow it.
#include "ZRServiceDiscovery/DnssdFullName.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string fullName(reinterpret_cast<const char*>(data), size);
    const std::string name = DnssdFullName::InstanceName(fullName);
    if (name.size() > fullName.size()) {
        __builtin_trap();
    }
    return 0;
}
