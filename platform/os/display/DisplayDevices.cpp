/*
 * Presents the RandR monitors as Windows-style display devices and moves the virtual one. Queries
 * ask VirtualDisplayDriver each time and keep no list here. Position changes take two steps:
 * StoreDisplayPosition collects them in a mutex-guarded map, and ApplyDisplaySettings takes the
 * whole map and carries out the virtual monitor's entry. Listing the devices also writes their
 * MatchingDeviceId registry values, so EnumDisplayDevices has to run before those are read.
 */
#include "platform/os/display/DisplayDevices.h"

#include "platform/os/Registry.h"
#include "platform/os/display/VirtualDisplayDriver.h"

#include <cctype>
#include <map>
#include <mutex>

namespace zr::os {
namespace {

constexpr const char* kVideoKey = "SYSTEM\\CurrentControlSet\\Control\\Video\\{XRANDR}\\";

std::mutex storedMutex;
std::map<std::string, DisplayMode> stored;

std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::vector<DisplayDevice> EnumDisplayDevices()
{
    const std::string virtualName = VirtualDisplayDriver::VirtualMonitorName();
    const std::string virtualId = VirtualDisplayDriver::VirtualMonitorDeviceId();
    std::vector<DisplayDevice> devices;
    for (const display::MonitorArea& m : VirtualDisplayDriver::Monitors()) {
        DisplayDevice device;
        device.deviceName = m.name;
        // When the virtual name is empty, the first test keeps an unnamed monitor from matching
        // it.
        const bool isVirtual = !virtualName.empty() && m.name == virtualName;
        device.deviceString = isVirtual ? "Virtual monitor" : "XRandR monitor";
        device.stateFlags = kDisplayAttachedToDesktop | (m.primary ? kDisplayPrimaryDevice : 0);
        device.deviceId = isVirtual ? virtualId : "X11\\RANDR_MONITOR\\" + m.name;
        device.deviceKey = std::string("\\Registry\\Machine\\") + kVideoKey + m.name;
        // Same path as deviceKey without the "\Registry\Machine\" prefix; for "DP-1" the value is
        // "x11\randr_monitor_dp-1".
        SetMachineRegistryString(kVideoKey + m.name, "MatchingDeviceId",
                                 "x11\\randr_monitor_" + Lower(m.name));
        devices.push_back(device);
    }
    return devices;
}

bool EnumDisplaySettings(const std::string& deviceName, DisplayMode* mode)
{
    for (const display::MonitorArea& m : VirtualDisplayDriver::Monitors())
        if (m.name == deviceName) {
            *mode = {m.x, m.y, m.width, m.height};
            return true;
        }
    return false;
}

bool StoreDisplayPosition(const std::string& deviceName, int x, int y)
{
    DisplayMode mode;
    if (!EnumDisplaySettings(deviceName, &mode))
        return false;
    std::lock_guard<std::mutex> lock(storedMutex);
    // Overwrites just the position; storing again for the same device replaces its earlier entry.
    mode.x = x;
    mode.y = y;
    stored[deviceName] = mode;
    return true;
}

bool ApplyDisplaySettings()
{
    std::map<std::string, DisplayMode> changes;
    {
        std::lock_guard<std::mutex> lock(storedMutex);
        // Empties the store in one step, so the move runs outside the lock and a change stored
        // meanwhile waits for the next apply.
        changes.swap(stored);
    }
    const std::string virtualName = VirtualDisplayDriver::VirtualMonitorName();
    bool ok = true;
    // Entries for other monitors are dropped and still count as success.
    for (const auto& change : changes)
        if (change.first == virtualName)
            ok = VirtualDisplayDriver::PlaceVirtualMonitor(change.second.x, change.second.y) && ok;
    return ok;
}

int MonitorCount() { return int(VirtualDisplayDriver::Monitors().size()); }

}  // namespace zr::os
