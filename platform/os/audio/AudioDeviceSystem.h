#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zr::os {

// One sound device as the device manager lists it: its hardware id and
// whether it is disabled (present but switched off).
struct SoundDevice {
    std::string hardwareId;
    bool disabled = false;
    std::string endpointId;  // its audio output, empty when it has none
};

// The machine's sound devices and default output, the stand-in for
// SetupAPI's sound class, the configuration manager and the audio
// endpoint calls. On this desktop a device is a PulseAudio/PipeWire sink
// with the hardware id "root\<sink name>" and the sink name as endpoint
// id (PactlAudioDeviceSystem); tests install FakeAudioDeviceSystem.
class AudioDeviceSystem {
public:
    virtual ~AudioDeviceSystem() = default;

    virtual std::vector<SoundDevice> SoundDevices() = 0;
    // Empty when unknown.
    virtual std::string DefaultEndpoint() = 0;
    virtual bool SetDefaultEndpoint(const std::string& endpointId) = 0;
    virtual bool IsDefaultMuted() = 0;
    virtual void SetDefaultMuted(bool muted) = 0;
    // Runs `program` with one argument (none when empty) and waits for it to
    // end; false when it could not be started.
    virtual bool RunInstaller(const std::string& program, const std::string& argument) = 0;
};

// Whether a device's hardware id text names the wanted device: equal to
// it or containing it, in any letter case.
bool HardwareIdMatches(const std::string& deviceId, const std::string& wanted);

// The process-wide system: PactlAudioDeviceSystem unless a test set
// another.
std::shared_ptr<AudioDeviceSystem> CurrentAudioDeviceSystem();
void SetAudioDeviceSystem(std::shared_ptr<AudioDeviceSystem> system);

}  // namespace zr::os
