/*
 * Looks up sound outputs and changes the system default by asking the current audio device system
 * on each call; nothing is cached here.
 */
#include "platform/ZRUtils/ZRAudioDevUtils.h"

#include "platform/os/audio/AudioDeviceSystem.h"

int ZRAudioDevUtils::GetDeviceIDWithHardwareID(const std::string& hardwareId, std::string& endpointId)
{
    // The first match in list order wins; without one, endpointId is left as it was.
    for (const zr::os::SoundDevice& device : zr::os::CurrentAudioDeviceSystem()->SoundDevices()) {
        if (!device.disabled && !device.endpointId.empty() &&
            zr::os::HardwareIdMatches(device.hardwareId, hardwareId)) {
            endpointId = device.endpointId;
            return 1;
        }
    }
    return 0;
}

int ZRAudioDevUtils::SetDefaultAudioDeviceWithID(const std::string& endpointId,
                                                 std::string& previousId)
{
    auto system = zr::os::CurrentAudioDeviceSystem();
    // The old default must be read before the switch. It reaches previousId only on success, so a
    // failed call leaves the caller's value alone.
    const std::string previous = system->DefaultEndpoint();
    if (!system->SetDefaultEndpoint(endpointId))
        return -1;
    previousId = previous;
    return 0;
}

void ZRAudioDevUtils::SetDefaultAudioDevice(const std::string& endpointId)
{
    zr::os::CurrentAudioDeviceSystem()->SetDefaultEndpoint(endpointId);
}

int ZRAudioDevUtils::RestoreDefaultAudioDevice(const std::string& endpointId)
{
    auto system = zr::os::CurrentAudioDeviceSystem();
    // If another output is already the default, that choice is left alone.
    if (endpointId.empty() || system->DefaultEndpoint() != endpointId)
        return 0;
    for (const zr::os::SoundDevice& device : system->SoundDevices()) {
        // Takes the first other enabled output in list order; having none, or failing to switch,
        // gives -1.
        if (!device.disabled && !device.endpointId.empty() && device.endpointId != endpointId)
            return system->SetDefaultEndpoint(device.endpointId) ? 0 : -1;
    }
    return -1;
}

int ZRAudioDevUtils::IsDefaultAudioDeviceMuted()
{
    return zr::os::CurrentAudioDeviceSystem()->IsDefaultMuted() ? 1 : 0;
}

void ZRAudioDevUtils::SetDefaultAudioDeviceMuted(int muted)
{
    zr::os::CurrentAudioDeviceSystem()->SetDefaultMuted(muted != 0);
}
