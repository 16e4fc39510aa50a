/*
 * Installs and switches the virtual sound device through a script and moves the default output
 * through ZRAudioDevUtils. Success of the on and off calls is judged by looking the device up
 * again, not by the script's result. SetVAudioDefault stores the replaced output in _szPrevDevId,
 * which RestoreDefaultAudio later puts back.
 */
#include "ZRKTRemoteControlTool/ZRAudioDeviceUtils.h"

#include "platform/ZRUtils/ZRAudioDevUtils.h"
#include "platform/os/AppPaths.h"
#include "platform/os/audio/AudioDeviceSystem.h"

namespace {

const char kVirtualAudioHardwareId[] = "root\\qnvad";
// Hardware ids this long are not looked for (the device manager's limit).
constexpr size_t kHardwareIdLimit = 260;

}  // namespace

// Both users overwrite this before reading it, so it carries nothing from one call to the next.
int ZRAudioDeviceUtils::_bMute = 0;
std::string ZRAudioDeviceUtils::_szPrevDevId;

const std::string& ZRAudioDeviceUtils::InstallerPath()
{
    static const std::string path = zr::os::ExecutableFolder() + "/v_audio_install.sh";
    return path;
}

bool ZRAudioDeviceUtils::RunInstaller(const std::string& argument)
{
    return zr::os::CurrentAudioDeviceSystem()->RunInstaller(InstallerPath(), argument);
}

bool ZRAudioDeviceUtils::IsDeviceEnabled(const std::string& hardwareId)
{
    if (hardwareId.empty() || hardwareId.size() >= kHardwareIdLimit)
        return false;
    for (const zr::os::SoundDevice& device : zr::os::CurrentAudioDeviceSystem()->SoundDevices()) {
        // The first match decides. No match counts as not enabled, so DisableVAudio also succeeds
        // when the device is absent.
        if (zr::os::HardwareIdMatches(device.hardwareId, hardwareId))
            return !device.disabled;
    }
    return false;
}

bool ZRAudioDeviceUtils::EnableVAudio()
{
    std::string endpoint;
    // A result of 0 means no endpoint was found, so the device is installed first. The check that
    // follows skips "enable" if installing was enough.
    if (ZRAudioDevUtils::GetDeviceIDWithHardwareID(kVirtualAudioHardwareId, endpoint) == 0)
        RunInstaller("install");
    if (!IsDeviceEnabled(kVirtualAudioHardwareId))
        RunInstaller("enable");
    return IsDeviceEnabled(kVirtualAudioHardwareId);
}

bool ZRAudioDeviceUtils::DisableVAudio()
{
    RunInstaller("disable");
    return !IsDeviceEnabled(kVirtualAudioHardwareId);
}

bool ZRAudioDeviceUtils::SetVAudioDefault()
{
    std::string endpoint;
    if (ZRAudioDevUtils::GetDeviceIDWithHardwareID(kVirtualAudioHardwareId, endpoint) == 0)
        return false;
    // Read before the switch, while the old output is still the default, then applied to the new
    // one so that muted sound stays muted.
    _bMute = ZRAudioDevUtils::IsDefaultAudioDeviceMuted();
    if (ZRAudioDevUtils::SetDefaultAudioDeviceWithID(endpoint, _szPrevDevId) != 0)
        return false;
    ZRAudioDevUtils::SetDefaultAudioDeviceMuted(_bMute);
    return true;
}

bool ZRAudioDeviceUtils::RestoreDefaultAudio()
{
    _bMute = ZRAudioDevUtils::IsDefaultAudioDeviceMuted();
    ZRAudioDevUtils::SetDefaultAudioDevice(_szPrevDevId);
    ZRAudioDevUtils::SetDefaultAudioDeviceMuted(_bMute);
    return true;
}

std::string ZRAudioDeviceUtils::PreviousDeviceId() { return _szPrevDevId; }
