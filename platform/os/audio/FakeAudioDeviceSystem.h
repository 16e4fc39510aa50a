#pragma once
// For tests only: a device table in memory; nothing reaches a sound server.

#include "platform/os/audio/AudioDeviceSystem.h"

#include <mutex>

namespace zr::os {

// The installer's arguments act on the table as the real installer acts on
// the machine: "install" adds the device `installs` names (disabled),
// "enable" and "disable" switch it. Every call is kept as a line:
//   "Installer install", "SetDefault qnvad-sink", "SetMuted 1", ...
class FakeAudioDeviceSystem : public AudioDeviceSystem {
public:
    explicit FakeAudioDeviceSystem(SoundDevice installs = {});

    std::vector<SoundDevice> SoundDevices() override;
    std::string DefaultEndpoint() override;
    bool SetDefaultEndpoint(const std::string& endpointId) override;
    bool IsDefaultMuted() override;
    void SetDefaultMuted(bool muted) override;
    bool RunInstaller(const std::string& program, const std::string& argument) override;

    void AddDevice(SoundDevice device);
    void SetDefault(std::string endpointId, bool muted);
    // false: the installer cannot be started.
    void SetInstallerRuns(bool runs);
    std::vector<std::string> Calls() const;
    std::vector<std::string> InstallerPrograms() const;
    void ClearCalls();

private:
    SoundDevice* Find(const std::string& hardwareId);

    mutable std::mutex mutex_;
    const SoundDevice installs_;
    std::vector<SoundDevice> devices_;
    std::string default_;
    bool muted_ = false;
    bool installerRuns_ = true;
    std::vector<std::string> calls_;
    std::vector<std::string> programs_;
};

}  // namespace zr::os
