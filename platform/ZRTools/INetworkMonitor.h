#pragma once

#include <cstdint>
#include <string>

// The observer of NetworkMonitor. SetNewestNetInfo is called on the
// monitor's own thread each time the chosen network changes.
class INetworkMonitor {
public:
    // 0 wired, 1 wireless, 3 no network; -1 and 2 (an interface of another
    // kind) count as connected with no kind shown.
    enum NetType : int32_t {
        NET_OTHER = -1,
        NET_WIRED = 0,
        NET_WIRELESS = 1,
        NET_VIRTUAL = 2,
        NET_NONE = 3,
    };

    // The newest network state. The field order is fixed: the program and
    // the monitor both build and read it.
    struct NetInfoPack {
        NetType type = NET_NONE;
        std::string name;     // network name (a wireless network's SSID), UTF-8
        std::string ip;       // the PC's own IPv4 address, dotted; empty when none
        std::string netmask;  // dotted netmask of that address
        std::string adapter;  // the network adapter's (interface's) name
        double speed = 0.0;   // link speed in Mbit/s, 0 when unknown
    };

    virtual ~INetworkMonitor() = default;
    virtual void SetNewestNetInfo(NetInfoPack& info) = 0;
};
