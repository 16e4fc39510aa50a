/*
 * Keeps devices, default output and mute state in memory and logs the calls that would change a
 * real machine. Setup methods such as AddDevice and SetDefault alter the same state without a log
 * line, so Calls() shows what the code under test did. One mutex guards the state, and results are
 * returned as copies.
 */
#include "platform/os/audio/FakeAudioDeviceSystem.h"

namespace zr::os {

FakeAudioDeviceSystem::FakeAudioDeviceSystem(SoundDevice installs) : installs_(std::move(installs))
{
}

std::vector<SoundDevice> FakeAudioDeviceSystem::SoundDevices()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return devices_;
}

std::string FakeAudioDeviceSystem::DefaultEndpoint()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return default_;
}

bool FakeAudioDeviceSystem::SetDefaultEndpoint(const std::string& endpointId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Logged before the check, so a refused empty id still shows up, as "SetDefault " with nothing
    // after it.
    calls_.push_back("SetDefault " + endpointId);
    if (endpointId.empty())
        return false;
    default_ = endpointId;
    return true;
}

bool FakeAudioDeviceSystem::IsDefaultMuted()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return muted_;
}

void FakeAudioDeviceSystem::SetDefaultMuted(bool muted)
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::string("SetMuted ") + (muted ? "1" : "0"));
    muted_ = muted;
}

bool FakeAudioDeviceSystem::RunInstaller(const std::string& program, const std::string& argument)
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back("Installer " + argument);
    programs_.push_back(program);
    if (!installerRuns_)
        return false;
    // A second "install" adds nothing, since Find already sees the device. Unknown arguments
    // change nothing and still return true.
    if (argument == "install" && !installs_.hardwareId.empty() && !Find(installs_.hardwareId)) {
        devices_.push_back(installs_);
        // Overrides whatever `installs_` says: a new device needs a later "enable".
        devices_.back().disabled = true;
    } else if (argument == "enable" || argument == "disable") {
        // Find matches nothing for an empty id, so a fake built without a device ignores both
        // arguments.
        if (SoundDevice* device = Find(installs_.hardwareId))
            device->disabled = argument == "disable";
    }
    return true;
}

void FakeAudioDeviceSystem::AddDevice(SoundDevice device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    devices_.push_back(std::move(device));
}

void FakeAudioDeviceSystem::SetDefault(std::string endpointId, bool muted)
{
    std::lock_guard<std::mutex> lock(mutex_);
    default_ = std::move(endpointId);
    muted_ = muted;
}

void FakeAudioDeviceSystem::SetInstallerRuns(bool runs)
{
    std::lock_guard<std::mutex> lock(mutex_);
    installerRuns_ = runs;
}

std::vector<std::string> FakeAudioDeviceSystem::Calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::vector<std::string> FakeAudioDeviceSystem::InstallerPrograms() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return programs_;
}

void FakeAudioDeviceSystem::ClearCalls()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
    programs_.clear();
}

// The caller must hold mutex_, which is not recursive. The pointer leads into devices_ and may
// dangle after a push_back.
SoundDevice* FakeAudioDeviceSystem::Find(const std::string& hardwareId)
{
    for (SoundDevice& device : devices_) {
        if (HardwareIdMatches(device.hardwareId, hardwareId))
            return &device;
    }
    return nullptr;
}

}  // namespace zr::os
