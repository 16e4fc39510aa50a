/*
 * Holds the process-wide audio system in one mutex-guarded slot and compares hardware ids. The
 * shared_ptr handed out keeps a system alive for its holder even after another one replaces it.
 */
#include "platform/os/audio/AudioDeviceSystem.h"
#include "platform/os/audio/PactlAudioDeviceSystem.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace zr::os {

namespace {

std::mutex& SystemMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<AudioDeviceSystem>& SystemSlot()
{
    static std::shared_ptr<AudioDeviceSystem> system;
    return system;
}

}  // namespace

std::shared_ptr<AudioDeviceSystem> CurrentAudioDeviceSystem()
{
    std::lock_guard<std::mutex> lock(SystemMutex());
    // Created at first use; setting a null system empties the slot, so the next call builds the
    // default again.
    if (!SystemSlot())
        SystemSlot() = std::make_shared<PactlAudioDeviceSystem>();
    return SystemSlot();
}

bool HardwareIdMatches(const std::string& deviceId, const std::string& wanted)
{
    auto upper = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    };
    // An empty text is found in any string, so without the first test an empty `wanted` would
    // match every device.
    return !wanted.empty() && upper(deviceId).find(upper(wanted)) != std::string::npos;
}

void SetAudioDeviceSystem(std::shared_ptr<AudioDeviceSystem> system)
{
    std::lock_guard<std::mutex> lock(SystemMutex());
    SystemSlot() = std::move(system);
}

}  // namespace zr::os
