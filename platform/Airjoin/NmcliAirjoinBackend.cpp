/*
 * Joins and leaves Wi-Fi networks by running nmcli as a child process. A join runs its commands in
 * a fixed order: delete the old profile, add a new one, bring it up; the outcome of the last is
 * the answer. The profile name, derived from the network's, ties these steps and a later leave
 * together. The key never enters the profile command; it goes to the last command by way of a
 * short-lived file.
 */
#include "platform/Airjoin/Airjoin.h"

#include "platform/os/ProgramRunner.h"
#include "platform/logging/Logger.h"
#include "platform/os/RuntimeFolder.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kCommandTimeoutMs = 10000;

bool Run(const std::vector<std::string>& command, int timeoutMs)
{
    zr::os::ProgramRunOptions options;
    options.argv = command;
    options.timeLimitMs = timeoutMs;
    options.outputCap = 64 * 1024;
    options.errorOutput = zr::os::ProgramRunOptions::ErrorOutput::Discard;
    return zr::os::RunProgram(options).Succeeded();
}

// The key in a file only this user can read, for nmcli's passwd-file;
// empty when it cannot be written.
std::string WritePasswordFile(const std::string& key)
{
    const std::string folder = zr::os::RuntimeFolder();
    if (folder.empty())
        return std::string();
    std::string path = folder + "/wifi-key-XXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0)
        return std::string();
    fchmod(fd, 0600);
    // nmcli expects one setting.property:value entry a line, so the key abc becomes
    // 802-11-wireless-security.psk:abc.
    const std::string line = "802-11-wireless-security.psk:" + key + "\n";
    // A short write counts as a failure too, so nmcli never gets part of a key.
    const bool written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(fd);
    if (!written) {
        unlink(path.c_str());
        return std::string();
    }
    return path;
}

}  // namespace

std::string NmcliAirjoinBackend::ProfileName(const std::string& ssid) { return "QuorvelDorud " + ssid; }

bool NmcliAirjoinBackend::Join(const std::string& ssid, const std::string& key, int timeoutSeconds)
{
    // The delete below fails when no such profile exists, as on a first join, so its result is
    // ignored.
    const std::string profile = ProfileName(ssid);
    // A fresh profile every time: an older one may hold another key.
    Run({"nmcli", "connection", "delete", "id", profile}, kCommandTimeoutMs);
    // The star ties the profile to no particular device; with autoconnect off, NetworkManager does
    // not join by itself later.
    std::vector<std::string> add = {"nmcli", "connection", "add", "type", "wifi", "con-name", profile,
                                    "ifname", "*", "ssid", ssid, "connection.autoconnect", "no"};
    // Without a key the profile gets no security setting at all, which makes it one for an open
    // network.
    if (!key.empty()) {
        add.insert(add.end(), {"wifi-sec.key-mgmt", "wpa-psk"});
    }
    if (!Run(add, kCommandTimeoutMs)) {
        ZRLOG(2, "Airjoin::Join") << "no profile for the network (is NetworkManager running?)";
        return false;
    }
    std::vector<std::string> up = {"nmcli", "--wait", std::to_string(timeoutSeconds), "connection", "up", "id",
                                   profile};
    std::string keyFile;
    if (!key.empty()) {
        keyFile = WritePasswordFile(key);
        if (keyFile.empty()) {
            ZRLOG(2, "Airjoin::Join") << "the key file cannot be written";
            return false;
        }
        up.insert(up.end(), {"passwd-file", keyFile});
    }
    // nmcli gives up by itself after timeoutSeconds; the process limit is 10 seconds longer so
    // that its own answer comes first. For 20 that is --wait 20 and 30000 ms.
    const bool joined = Run(up, (timeoutSeconds + 10) * 1000);
    if (!keyFile.empty())
        unlink(keyFile.c_str());
    ZRLOG(1, "Airjoin::Join") << (joined ? "joined " : "could not join ") << ssid;
    return joined;
}

void NmcliAirjoinBackend::Leave(const std::string& ssid)
{
    Run({"nmcli", "connection", "down", "id", ProfileName(ssid)}, kCommandTimeoutMs);
}
