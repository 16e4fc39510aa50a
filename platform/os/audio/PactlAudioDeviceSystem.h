#pragma once

#include "platform/os/audio/AudioDeviceSystem.h"

namespace zr::os {

// Sound devices as PulseAudio/PipeWire sinks, through `pactl` (argument
// lists, a time limit on each call). Without pactl or a sound server there
// are no devices and nothing changes.
class PactlAudioDeviceSystem : public AudioDeviceSystem {
public:
    std::vector<SoundDevice> SoundDevices() override;
    std::string DefaultEndpoint() override;
    bool SetDefaultEndpoint(const std::string& endpointId) override;
    bool IsDefaultMuted() override;
    void SetDefaultMuted(bool muted) override;
    bool RunInstaller(const std::string& program, const std::string& argument) override;

    // Sink names from the output of `pactl list short sinks`.
    static std::vector<std::string> ParseShortSinks(const std::string& output);
};

}  // namespace zr::os
