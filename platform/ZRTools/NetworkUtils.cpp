/*
 * Finds out through the nmcli program how adapters get their IPv4 address. A query for one adapter
 * takes two runs: the first gives the path of its active connection, the second that connection's
 * ipv4 method. The query for all wireless adapters lists the devices first and then does the same
 * for each wifi one. The calls block while nmcli runs, with a limit of 3 seconds per run, so the
 * total grows with the number of adapters.
 */
#include "platform/ZRTools/NetworkUtils.h"

#include "platform/os/ProgramRunner.h"
#include "platform/logging/Logger.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

constexpr int kNmcliTimeoutMs = 3000;

// Interface names are at most 15 bytes of a small alphabet; anything
// else is no adapter of this machine.
bool IsAdapterName(const std::string& name)
{
    // Checked before a name becomes an nmcli argument: wlan0 passes, a name with a space or of 16
    // bytes does not.
    if (name.empty() || name.size() > 15)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == '@' || c == ':';
    });
}

// What nmcli prints, its complaints dropped.
zr::os::ProgramRunResult Nmcli(std::vector<std::string> argv)
{
    zr::os::ProgramRunOptions options;
    options.argv = std::move(argv);
    options.timeLimitMs = kNmcliTimeoutMs;
    options.outputCap = 64 * 1024;
    options.errorOutput = zr::os::ProgramRunOptions::ErrorOutput::Discard;
    return zr::os::RunProgram(options);
}

std::string FirstLine(const std::string& text)
{
    const size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

// The ipv4 method of the adapter's active connection; empty when it has
// none or it cannot be known.
std::string ActiveIpv4Method(const std::string& adapterName)
{
    // The connection is looked up by its path because several saved connections may share one
    // name.
    const auto activePath =
        Nmcli({"nmcli", "--terse", "--get-values", "GENERAL.CON-PATH", "device", "show", adapterName});
    if (!activePath.Succeeded())
        return std::string();
    const std::string path = FirstLine(activePath.output);
    // An adapter without an active connection shows an empty value or "--", neither of which can
    // be looked up.
    if (path.empty() || path == "--")
        return std::string();
    const auto method = Nmcli({"nmcli", "--terse", "--get-values", "ipv4.method", "connection", "show", "apath", path});
    if (!method.Succeeded())
        return std::string();
    return FirstLine(method.output);
}

// Splits one line of nmcli's terse output at the colons it does not
// escape.
std::vector<std::string> TerseFields(const std::string& line)
{
    // Starts with one empty field, so an empty line gives one field and n unescaped colons give n
    // + 1. Example: a\:b:wifi gives "a:b" and "wifi".
    std::vector<std::string> fields(1);
    for (size_t i = 0; i < line.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as text.
        if (line[i] == '\\' && i + 1 < line.size()) {
            fields.back().push_back(line[++i]);
        } else if (line[i] == ':') {
            fields.emplace_back();
        } else {
            fields.back().push_back(line[i]);
        }
    }
    return fields;
}

}  // namespace

bool NetworkUtils::IsNecardDhcpEnabled(const std::string& adapterName)
{
    if (!IsAdapterName(adapterName))
        return true;
    const std::string value = ActiveIpv4Method(adapterName);
    if (value.empty())
        return true;
    // Any other known method, such as "manual" or "disabled", counts as no DHCP.
    const bool dhcp = value == "auto";
    ZRLOG(1, "NetworkUtils::IsNecardDhcpEnabled") << adapterName << " ipv4 method " << value;
    return dhcp;
}

int NetworkUtils::GetAllWirelessAdaptersDHCPState()
{
    const auto devices = Nmcli({"nmcli", "--terse", "--fields", "DEVICE,TYPE", "device", "status"});
    if (!devices.Succeeded())
        return 0;
    int wireless = 0;
    bool allManual = true;
    std::istringstream lines(devices.output);
    std::string line;
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = TerseFields(line);
        // The size test comes first, as a blank or short line has no fields[1] to read.
        if (fields.size() < 2 || fields[1] != "wifi" || !IsAdapterName(fields[0]))
            continue;
        ++wireless;
        // An empty method, from an adapter that is not connected or a failed query, also clears
        // the flag. One adapter on "manual" and one unconnected thus give 1.
        if (ActiveIpv4Method(fields[0]) != "manual")
            allManual = false;
    }
    // Without this check allManual would still be true and the result would be 3 for a PC with no
    // wireless adapter.
    if (wireless == 0)
        return 0;
    const int state = allManual ? kAllWirelessManual : 1;
    ZRLOG(1, "NetworkUtils::GetAllWirelessAdaptersDHCPState") << wireless << " wireless, state " << state;
    return state;
}
