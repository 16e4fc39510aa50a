/*
 * Keeps an in-memory table of registry strings and a log of the reads made from it. Reading looks
 * up a subkey and value name pair and records the attempt; the set and remove functions change the
 * table, and the last two functions hand out or empty the log. All of them share one RegistryState
 * and lock its mutex for the whole call.
 */
#include "platform/os/Registry.h"

#include <map>
#include <mutex>
#include <utility>

namespace zr::os {
namespace {

struct RegistryState {
    std::mutex mutex;
    // Windows compares key and value names without regard to case; the
    // keys here are stored as given and looked up the same way.
    std::map<std::pair<std::string, std::string>, std::string> values{
        {{"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "ReleaseId"}, "2009"},
    };
    std::vector<RegistryRead> reads;
};

RegistryState& State()
{
    // Built on the first call, which the language makes safe between threads, so the table is
    // ready even for code that runs during static initialisation.
    static RegistryState state;
    return state;
}

}  // namespace

bool ReadMachineRegistryString(const std::string& subkey, const std::string& value,
                               std::string* text)
{
    RegistryState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    const auto found = state.values.find({subkey, value});
    // Misses are recorded too, with the flag false.
    state.reads.push_back({subkey, value, found != state.values.end()});
    // The 1001st entry pushes out the oldest, so the log holds the latest 1000 reads.
    if (state.reads.size() > 1000)
        state.reads.erase(state.reads.begin());
    if (found == state.values.end())
        return false;
    // A null text only asks whether the value exists. On a miss the caller's string is left
    // untouched.
    if (text)
        *text = found->second;
    return true;
}

void SetMachineRegistryString(const std::string& subkey, const std::string& value,
                              const std::string& text)
{
    RegistryState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Adds the value or replaces an earlier one.
    state.values[{subkey, value}] = text;
}

void RemoveMachineRegistryValue(const std::string& subkey, const std::string& value)
{
    RegistryState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Erasing a pair that is not there does nothing.
    state.values.erase({subkey, value});
}

std::vector<RegistryRead> RecordedRegistryReads()
{
    RegistryState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // The copy is made before the lock is released, so later reads do not change the caller's
    // list.
    return state.reads;
}

void ClearRecordedRegistryReads()
{
    RegistryState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Only the log is emptied; the stored values stay.
    state.reads.clear();
}

}  // namespace zr::os
