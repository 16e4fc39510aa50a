#pragma once

#include "platform/os/display/VirtualMonitorLayout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zr::os {

// Stand-in for the virtual display drivers, the device lists of the setup
// classes and the device tool, which Linux does not have. Every request is
// recorded as it arrives (tests read the record). The requests that make a
// monitor appear on Windows do it on the X display instead
// (display/VirtualMonitorLayout.h), above the primary monitor:
//  - the filter device's request adds a logical RandR monitor;
//  - the bus's plug-in request plugs a monitor child, and the 'P' sent to
//    the user-mode service over its control pipe switches on a free
//    virtual output; the service answers 'A'.
// Closing the handle that made the monitor puts the layout back.
// Safe from any thread; one caller at a time is served.
class VirtualDisplayDriver {
public:
    using Handle = int;  // 0: none

    struct Event {
        std::string what;    // "open", "ioctl", "close", "write", "read", "devtool"
        std::string target;  // device path, pipe name or command line
        uint32_t code = 0;   // the request of an "ioctl"
        std::vector<uint8_t> bytes;
        bool ok = false;
    };

    // Error numbers as Windows gives them.
    static constexpr int kFileNotFound = 2;
    static constexpr int kAccessDenied = 5;

    // The setup classes and the bus interface class, as Windows names them.
    static const char* const kSystemClass;
    static const char* const kUsbClass;
    static const char* const kHidClass;
    static const char* const kDisplayClass;
    static const char* const kBusInterfaceClass;

    // The filter device ("\\.\zr_filter_fdo_sym") or a bus interface path
    // from PresentInterfaces. 0 when there is no such device or it is open.
    static Handle OpenDevice(const std::string& path);
    static bool IoControl(Handle device, uint32_t code, const void* input, size_t size);
    static void CloseDevice(Handle device);

    // The user-mode service's control pipe; 0 with `*error` set when it
    // cannot be opened.
    static Handle OpenPipe(const std::string& name, int* error);
    static bool WritePipe(Handle pipe, uint8_t byte);
    static bool ReadPipe(Handle pipe, uint8_t* byte);
    static void ClosePipe(Handle pipe);

    struct DeviceNode {
        std::string hardwareId;
        bool problem = false;
    };
    // Present devices of a setup class ("" for every class).
    static std::vector<DeviceNode> PresentDevices(const std::string& setupClass);
    struct DeviceInterface {
        std::string hardwareId;
        std::string devicePath;
    };
    static std::vector<DeviceInterface> PresentInterfaces(const std::string& interfaceClass);

    // Runs the device tool: recorded, started (and nothing more) when the
    // tool's file exists.
    static bool RunDeviceTool(const std::string& toolPath, const std::string& commandLine);

    // The monitor the requests made: its display name and device id, or
    // empty texts.
    static std::string VirtualMonitorName();
    static std::string VirtualMonitorDeviceId();

    // Moves the monitor the requests made to (dx, dy) from the primary
    // monitor's top-left corner.
    static bool PlaceVirtualMonitor(int dx, int dy);

    // The display's active monitors (none without a display).
    static std::vector<display::MonitorArea> Monitors();

    // Closes every handle, so the monitor goes and the layout is back.
    static void ReleaseAll();

    static std::vector<Event> Recorded();
    static void ClearRecorded();
    // Tests: the control pipe refuses access, as for a service of another
    // session; the caller falls back to the loopback endpoint.
    static void SetPipeRefusesAccess(bool refuses);
};

}  // namespace zr::os
