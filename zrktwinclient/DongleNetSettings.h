#pragma once

#include "zrktwinclient/Controller/NetInfo.h"
#include "zrktwinclient/dongle/DongleNetConf.h"

#include <string>

// Where the start-up finds a dongle and its network settings: the dongle
// object, the dongle's version, the local "net.conf" and the pause
// between tries. Tests give their own.
class DongleSettingsSource {
public:
    virtual ~DongleSettingsSource() = default;
    // 1 when a dongle is attached and ready.
    virtual int DongleStatus();
    virtual bool ReadDongleNetConf(const std::string& path, DongleNetConf& conf);
    virtual bool DongleVersion(std::string& version);
    // The local settings file's text, or empty.
    virtual std::string LocalNetConfText();
    virtual void Sleep(int ms);
};

// The dongle keeps its settings here.
inline constexpr char kDongleNetConfPath[] = "/data/conf/net.conf";
// The local file's most bytes; a larger file is refused.
inline constexpr size_t kMaxLocalNetConfSize = 10240;
inline constexpr int kDongleReadTries = 15;
inline constexpr int kDongleReadPauseMs = 100;

bool GetDongleNetInfo(int argc, char** argv, NetInfo& out, DongleSettingsSource& source);
bool HasCliNetInfo(int argc, char** argv);
bool IsCliMode(int argc, char** argv);
NetInfo ParseCliNetInfo(int argc, char** argv);
bool ReadDongleNetInfo(NetInfo& out, DongleSettingsSource& source);
bool ReadLocalNetInfo(NetInfo& out, DongleSettingsSource& source);
// "net.conf" in the application data folder: its bytes unchanged, or
// empty when it is missing, unreadable or larger than 10,240 bytes.
std::string ReadLocalNetConfText();
NetInfo ToNetInfo(const DongleNetConf& conf);

// Which controller the start-up makes.
enum class ControllerChoice { DongleWithSettings, Dongle, Normal };
ControllerChoice ChooseController(int argc, char** argv, NetInfo& settings, DongleSettingsSource& source);
