/*
 * Lists the IPv4 interfaces that are up, running and not loopback, each with its kind, address,
 * netmask, speed and a name to show. List walks the getifaddrs chain and fills one record per IPv4
 * address, asking the helpers about the adapter through sysfs files and, for a wireless one,
 * through the iw program. Nothing is cached, so a call reflects the moment it is made and may wait
 * on iw.
 */
#include "platform/ZRTools/NetworkInterfaceSource.h"

#include "platform/os/ProgramRunner.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <QStandardPaths>
#include <QString>

#include <fstream>
#include <sys/stat.h>

namespace {

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

std::string ReadFirstLine(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// Wireless is tested before wired because a Wi-Fi adapter commonly reports type 1 and has a device
// too. An adapter without a sysfs folder is NET_OTHER; one that passes neither test is
// NET_VIRTUAL.
INetworkMonitor::NetType KindOf(const std::string& adapter)
{
    const std::string folder = "/sys/class/net/" + adapter;
    if (!Exists(folder))
        return INetworkMonitor::NET_OTHER;
    if (Exists(folder + "/wireless") || Exists(folder + "/phy80211"))
        return INetworkMonitor::NET_WIRELESS;
    // ARPHRD_ETHER with a device behind it; bridges, veth, tun and the like
    // have none.
    if (ReadFirstLine(folder + "/type") == "1" && Exists(folder + "/device"))
        return INetworkMonitor::NET_WIRED;
    return INetworkMonitor::NET_VIRTUAL;
}

// A missing or unreadable file gives an empty text, on which stod throws, so it ends as 0. A text
// of "1000" gives 1000.0 and "-1" gives 0.
double SpeedOf(const std::string& adapter)
{
    const std::string text = ReadFirstLine("/sys/class/net/" + adapter + "/speed");
    try {
        const double speed = std::stod(text);
        return speed > 0 ? speed : 0.0;
    } catch (...) {
        return 0.0;
    }
}

// The SSID of a wireless adapter through iw, when it is there.
std::string SsidOf(const std::string& adapter)
{
    const QString iw = QStandardPaths::findExecutable("iw", {"/usr/sbin", "/sbin", "/usr/bin"});
    if (iw.isEmpty())
        return {};
    zr::os::ProgramRunOptions options;
    options.argv = {iw.toStdString(), "dev", adapter, "link"};
    options.timeLimitMs = 2000;
    options.errorOutput = zr::os::ProgramRunOptions::ErrorOutput::Discard;
    const auto run = zr::os::RunProgram(options);
    if (!run.started || run.timedOut)
        return {};
    for (const QByteArray& line : QByteArray::fromStdString(run.output).split('\n')) {
        // Trimmed first because iw indents its lines; "SSID: Office 2" then gives "Office 2".
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("SSID:"))
            return trimmed.mid(5).trimmed().toStdString();
    }
    return {};
}

std::string Dotted(const sockaddr* address)
{
    if (!address || address->sa_family != AF_INET)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    return text;
}

class SystemNetworkInterfaces : public NetworkInterfaceSource {
public:
    std::vector<NetworkInterfaceInfo> List() override
    {
        std::vector<NetworkInterfaceInfo> result;
        ifaddrs* list = nullptr;
        if (getifaddrs(&list) != 0)
            return result;
        for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
            // getifaddrs may leave ifa_addr null for an interface without an address, so that is
            // tested before the family.
            if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
                continue;
            const unsigned flags = entry->ifa_flags;
            if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK))
                continue;
            NetworkInterfaceInfo info;
            info.adapter = entry->ifa_name;
            info.kind = KindOf(info.adapter);
            info.ip = Dotted(entry->ifa_addr);
            info.netmask = Dotted(entry->ifa_netmask);
            info.speed = SpeedOf(info.adapter);
            if (info.kind == INetworkMonitor::NET_WIRELESS)
                info.name = SsidOf(info.adapter);
            // Wired and virtual adapters, and wireless ones without an SSID, go by the adapter
            // name.
            if (info.name.empty())
                info.name = info.adapter;
            result.push_back(info);
        }
        // The records hold their own copies of the texts, so the chain can be released here.
        freeifaddrs(list);
        return result;
    }
};

}  // namespace

std::unique_ptr<NetworkInterfaceSource> MakeSystemNetworkInterfaces()
{
    return std::make_unique<SystemNetworkInterfaces>();
}
