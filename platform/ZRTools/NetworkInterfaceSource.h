#pragma once

#include "platform/ZRTools/INetworkMonitor.h"

#include <memory>
#include <string>
#include <vector>

// One IPv4 address of an interface that is up, running and not loopback.
struct NetworkInterfaceInfo {
    std::string adapter;
    INetworkMonitor::NetType kind = INetworkMonitor::NET_OTHER;
    std::string name;  // the wireless network's SSID, else the adapter's name
    std::string ip;
    std::string netmask;
    double speed = 0.0;  // Mbit/s, 0 when unknown
};

// Where NetworkMonitor learns the machine's interfaces: the system's, or
// a scripted list in tests.
class NetworkInterfaceSource {
public:
    virtual ~NetworkInterfaceSource() = default;
    virtual std::vector<NetworkInterfaceInfo> List() = 0;
};

// The machine's interfaces from getifaddrs and /sys/class/net.
std::unique_ptr<NetworkInterfaceSource> MakeSystemNetworkInterfaces();
