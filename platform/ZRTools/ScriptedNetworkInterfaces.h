#pragma once

#include "platform/ZRTools/NetworkInterfaceSource.h"

#include <memory>
#include <mutex>
#include <vector>

// A network interface source whose list a test sets and changes; shared,
// so the test keeps a handle after giving the source to a monitor.
class ScriptedNetworkInterfaces : public NetworkInterfaceSource {
public:
    struct Script {
        std::mutex mutex;
        std::vector<NetworkInterfaceInfo> interfaces;
        int listed = 0;
    };

    explicit ScriptedNetworkInterfaces(std::shared_ptr<Script> script) : script_(std::move(script)) {}

    std::vector<NetworkInterfaceInfo> List() override
    {
        std::lock_guard<std::mutex> lock(script_->mutex);
        ++script_->listed;
        return script_->interfaces;
    }

    // One interface of the given kind and address.
    static NetworkInterfaceInfo Interface(const std::string& adapter, INetworkMonitor::NetType kind,
                                          const std::string& ip)
    {
        NetworkInterfaceInfo info;
        info.adapter = adapter;
        info.kind = kind;
        info.name = adapter;
        info.ip = ip;
        info.netmask = "255.255.255.0";
        return info;
    }

private:
    std::shared_ptr<Script> script_;
};
