#include "platform/ZRTools/NetworkUtils.h"

#include "platform/ZRTools/CommandOutput.h"
#include "platform/logging/Logger.h"

#include <algorithm>

namespace {

constexpr int kNmcliTimeoutMs = 3000;

// Interface names are at most 15 bytes of a small alphabet; anything
// else is no adapter of this machine.
bool IsAdapterName(const std::string& name)
{
    if (name.empty() || name.size() > 15)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == '@' || c == ':';
    });
}

std::string FirstLine(const std::string& text)
{
    const size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace

bool NetworkUtils::IsNecardDhcpEnabled(const std::string& adapterName)
{
    if (!IsAdapterName(adapterName))
        return true;
    const auto activePath = zr::tools::CommandOutput(
        {"nmcli", "--terse", "--get-values", "GENERAL.CON-PATH", "device", "show", adapterName}, kNmcliTimeoutMs);
    if (!activePath)
        return true;
    const std::string path = FirstLine(*activePath);
    if (path.empty() || path == "--")
        return true;
    const auto method = zr::tools::CommandOutput(
        {"nmcli", "--terse", "--get-values", "ipv4.method", "connection", "show", "apath", path}, kNmcliTimeoutMs);
    if (!method)
        return true;
    const std::string value = FirstLine(*method);
    if (value.empty())
        return true;
    const bool dhcp = value == "auto";
    ZRLOG(1, "NetworkUtils::IsNecardDhcpEnabled") << adapterName << " ipv4 method " << value;
    return dhcp;
}
