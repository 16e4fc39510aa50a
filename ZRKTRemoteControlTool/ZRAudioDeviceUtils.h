#pragma once

#include <string>

// Switches the virtual audio device (hardware id "root\qnvad") on and off
// and moves the default output to it and back. The device is installed,
// enabled and disabled by the script "v_audio_install.sh" beside the
// executable. Called from the control server's thread, one call at a time.
class ZRAudioDeviceUtils {
public:
    // True when the device ends up present and enabled.
    static bool EnableVAudio();
    // True when the device ends up not enabled (disabled or absent).
    static bool DisableVAudio();
    // True when the device became the default output.
    static bool SetVAudioDefault();
    // Puts back the output SetVAudioDefault replaced; always true.
    static bool RestoreDefaultAudio();

    // The output that was the default before the last SetVAudioDefault.
    static std::string PreviousDeviceId();
    // The installer script's path.
    static const std::string& InstallerPath();

protected:
    ZRAudioDeviceUtils() = default;
    ~ZRAudioDeviceUtils() = default;

private:
    static bool IsDeviceEnabled(const std::string& hardwareId);
    static bool RunInstaller(const std::string& argument);

    static int _bMute;
    static std::string _szPrevDevId;
};
