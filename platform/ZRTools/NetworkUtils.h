#pragma once

#include <string>

// Network questions the windows and controllers ask about this PC.
class NetworkUtils {
public:
    // Whether the adapter gets its IPv4 address by DHCP, from the ipv4
    // method of its active NetworkManager connection ("auto"). True when
    // it cannot be known: no such adapter, no NetworkManager, no answer.
    static bool IsNecardDhcpEnabled(const std::string& adapterName);

    // The DHCP state of the wireless adapters, from NetworkManager:
    // kAllWirelessManual (3) when there is one and the active connection
    // of every one has the ipv4 method "manual"; 1 otherwise; 0 when it
    // cannot be known (no NetworkManager, no wireless adapter).
    static constexpr int kAllWirelessManual = 3;
    static int GetAllWirelessAdaptersDHCPState();
};
