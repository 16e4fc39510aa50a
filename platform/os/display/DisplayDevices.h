#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zr::os {

// Stand-in for the Windows display enumeration and settings
// (EnumDisplayDevicesW, EnumDisplaySettingsW, ChangeDisplaySettingsExW,
// GetSystemMetrics(SM_CMONITORS)) over the X display's RandR monitors.
// Each monitor is one display device; its registry key under
// HKEY_LOCAL_MACHINE carries "MatchingDeviceId" in the registry stand-in.
struct DisplayDevice {
    std::string deviceName;
    std::string deviceString;
    uint32_t stateFlags = 0;
    std::string deviceId;
    std::string deviceKey;
};

constexpr uint32_t kDisplayAttachedToDesktop = 0x1;
constexpr uint32_t kDisplayPrimaryDevice = 0x4;

std::vector<DisplayDevice> EnumDisplayDevices();

struct DisplayMode {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// The device's current position and size; false for no such device.
bool EnumDisplaySettings(const std::string& deviceName, DisplayMode* mode);

// ChangeDisplaySettingsExW with CDS_NORESET: stores a position (relative
// to the primary display's top-left corner, as Windows counts) for a
// device; ApplyDisplaySettings then sets what was stored. On X only the
// virtual monitor is moved; the other monitors keep their places relative
// to the primary one.
bool StoreDisplayPosition(const std::string& deviceName, int x, int y);
bool ApplyDisplaySettings();

// GetSystemMetrics(SM_CMONITORS): the number of RandR monitors.
int MonitorCount();

}  // namespace zr::os
