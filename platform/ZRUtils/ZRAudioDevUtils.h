#pragma once

#include <string>

// Audio endpoints of this machine: finding a device's output, and the
// default output and its mute state (over zr::os::AudioDeviceSystem).
class ZRAudioDevUtils {
public:
    // Nonzero when an enabled device whose hardware id matches has an
    // output; its id goes to `endpointId`.
    static int GetDeviceIDWithHardwareID(const std::string& hardwareId, std::string& endpointId);
    // Makes `endpointId` the default output; `previousId` gets the output
    // it replaced. 0 on success.
    static int SetDefaultAudioDeviceWithID(const std::string& endpointId, std::string& previousId);
    static void SetDefaultAudioDevice(const std::string& endpointId);
    // When `endpointId` (a virtual device left behind by an earlier run)
    // is the default output, makes another enabled output the default.
    // 0 when nothing needed doing or the default was set back.
    static int RestoreDefaultAudioDevice(const std::string& endpointId);
    static int IsDefaultAudioDeviceMuted();
    static void SetDefaultAudioDeviceMuted(int muted);
};
