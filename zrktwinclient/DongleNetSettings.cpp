/*
 * Finds the network settings the program starts with and picks the controller from the outcome.
 * GetDongleNetInfo tries the command line, then the dongle, then the local net.conf, and stops at
 * the first that yields settings; ChooseController turns the result into one of three choices.
 * Dongle state, the local text and pauses are reached through the virtual methods of
 * DongleSettingsSource, so the order can be run without hardware. Both net.conf readers convert
 * through ToNetInfo, and only a complete dongle read sets fromDongle.
 */
#include "zrktwinclient/DongleNetSettings.h"

#include "platform/ZRUtils/PathUtils.h"
#include "platform/ZRUtils/WideText.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/dongle/Dongle.h"
#include "zrktwinclient/dongle/DongleUtils.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

std::string Trimmed(const char* text)
{
    std::string value = text ? text : "";
    // Takes unsigned char because std::isspace is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    value.erase(value.begin(), std::find_if(value.begin(), value.end(), notBlank));
    value.erase(std::find_if(value.rbegin(), value.rend(), notBlank).base(), value.end());
    return value;
}

// A decimal integer, 0 when the text is not one.
int DecimalOrZero(const std::string& text)
{
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used, 10);
        return value;
    } catch (...) {
        return 0;
    }
}

// Each byte becomes the code point of the same number; without the step through unsigned char,
// 0xE9 could turn negative instead of becoming 233.
std::wstring Latin1ToWide(const std::string& text)
{
    std::wstring wide;
    for (const char c : text)
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return wide;
}

}  // namespace

int DongleSettingsSource::DongleStatus() { return Dongle::GetInstance()->GetStatus(); }

bool DongleSettingsSource::ReadDongleNetConf(const std::string& path, DongleNetConf& conf)
{
    return Dongle::GetInstance()->ReadNetConf(path, conf);
}

bool DongleSettingsSource::DongleVersion(std::string& version)
{
    return ZRUtils::DongleUtils::GetDongleAppVersion(version);
}

std::string DongleSettingsSource::LocalNetConfText() { return ReadLocalNetConfText(); }

void DongleSettingsSource::Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool IsCliMode(int argc, char** argv) { return argc >= 2 && Trimmed(argv[1]) == "-cli"; }

bool HasCliNetInfo(int argc, char** argv)
{
    // The last keyword sits at index 12, so argc must be at least 13 before the loop may read it.
    if (argc <= 12)
        return false;
    const std::pair<int, const char*> keywords[] = {{1, "-cli"}, {2, "-S"},  {4, "-P"}, {6, "-I"},
                                                    {8, "-O"},   {10, "-V"}, {12, "-B"}};
    for (const auto& [index, keyword] : keywords)
        if (Trimmed(argv[index]) != keyword)
            return false;
    return true;
}

// Reads up to argv[11] without a check, so HasCliNetInfo must have returned true first. The band's
// value may be missing: with argc 13, "-B" is the last argument and the band becomes "unknown";
// with 14 it is argv[13].
NetInfo ParseCliNetInfo(int argc, char** argv)
{
    NetInfo info;
    info.ssid = ZRUtils::Utf8ToWide(argv[3]);
    info.password = ZRUtils::Utf8ToWide(argv[5]);
    info.ip = argv[7];
    info.port = DecimalOrZero(argv[9]);
    info.version = Latin1ToWide(argv[11]);
    info.band = argc >= 14 ? argv[13] : "unknown";
    info.fromDongle = false;
    return info;
}

NetInfo ToNetInfo(const DongleNetConf& conf)
{
    NetInfo info;
    info.ssid = ZRUtils::Utf8ToWide(conf.ssid);
    info.password = ZRUtils::Utf8ToWide(conf.psk);
    info.ip = conf.host_ip;
    info.port = DecimalOrZero(conf.port);
    info.band = conf.band;
    info.fromDongle = false;
    return info;
}

// Status, settings and version must all succeed in the same try; otherwise all are read again
// after a pause. Fifteen failed tries pause 15 × 100 ms, so this can block the caller for 1.5 s
// plus the reads. When only the version fails, out already holds the settings although the result
// may be false.
bool ReadDongleNetInfo(NetInfo& out, DongleSettingsSource& source)
{
    for (int attempt = 0; attempt < kDongleReadTries; ++attempt) {
        if (source.DongleStatus() == 1) {
            DongleNetConf conf;
            if (source.ReadDongleNetConf(kDongleNetConfPath, conf)) {
                out = ToNetInfo(conf);
                std::string version;
                if (source.DongleVersion(version)) {
                    out.version = Latin1ToWide(version);
                    out.fromDongle = true;
                    return true;
                }
            }
        }
        source.Sleep(kDongleReadPauseMs);
    }
    return false;
}

std::string ReadLocalNetConfText()
{
    const std::filesystem::path folder =
        std::filesystem::path(ZRUtils::WideToUtf8(ZRUtils::PathUtils::GetKessaAppWPath())).parent_path();
    const std::filesystem::path path = folder / "net.conf";
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::string();
    // One byte beyond the limit is asked for, so an oversized file shows without a size query:
    // 10240 bytes are accepted, while a longer file yields 10241 and is refused.
    std::string text(kMaxLocalNetConfSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxLocalNetConfSize) {
        ZRLOG(2, "ReadLocalNetConfText") << path.string() << " is larger than " << kMaxLocalNetConfSize
                                         << " bytes, not read";
        return std::string();
    }
    return text;
}

bool ReadLocalNetInfo(NetInfo& out, DongleSettingsSource& source)
{
    const std::string text = source.LocalNetConfText();
    if (text.empty())
        return false;
    DongleNetConf conf;
    if (!Dongle::ParseNetConf(text.c_str(), conf))
        return false;
    out = ToNetInfo(conf);
    out.fromDongle = false;
    return true;
}

bool GetDongleNetInfo(int argc, char** argv, NetInfo& out, DongleSettingsSource& source)
{
    if (HasCliNetInfo(argc, argv)) {
        out = ParseCliNetInfo(argc, argv);
        return true;
    }
    if (ReadDongleNetInfo(out, source))
        return true;
    return ReadLocalNetInfo(out, source);
}

ControllerChoice ChooseController(int argc, char** argv, NetInfo& settings, DongleSettingsSource& source)
{
    settings = NetInfo();
    if (GetDongleNetInfo(argc, argv, settings, source))
        return ControllerChoice::DongleWithSettings;
    // An incomplete "-cli" command line still means a dongle, without asking for its status.
    // Below, the status is asked again, so an attached dongle whose settings could not be read
    // also gives Dongle.
    if (IsCliMode(argc, argv))
        return ControllerChoice::Dongle;
    if (source.DongleStatus() == 1)
        return ControllerChoice::Dongle;
    return ControllerChoice::Normal;
}
