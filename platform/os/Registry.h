#pragma once

#include <string>
#include <vector>

namespace zr::os {

// A recording stand-in for the registry under HKEY_LOCAL_MACHINE: Linux
// has none. It holds the few values the programs read, set by the
// stand-ins that own them (the display adapters' keys) or by tests, and
// records every read.
struct RegistryRead {
    std::string subkey;
    std::string value;
    bool found = false;
};

// False when the key or the value is missing.
bool ReadMachineRegistryString(const std::string& subkey, const std::string& value,
                               std::string* text);
void SetMachineRegistryString(const std::string& subkey, const std::string& value,
                              const std::string& text);
void RemoveMachineRegistryValue(const std::string& subkey, const std::string& value);

std::vector<RegistryRead> RecordedRegistryReads();
void ClearRecordedRegistryReads();

}  // namespace zr::os
