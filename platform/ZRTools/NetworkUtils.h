#pragma once

#include <string>

// Questions about the PC's network adapters.
class NetworkUtils {
public:
    // Whether the adapter gets its IPv4 address by DHCP, as NetworkManager
    // has it configured; true when that cannot be known (no NetworkManager,
    // an empty or unknown adapter name).
    static bool IsNecardDhcpEnabled(const std::string& adapter);
};
