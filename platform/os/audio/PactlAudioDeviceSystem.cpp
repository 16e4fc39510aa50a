/*
 * Turns each sink request into a `pactl` run and reads its text answer. Sink names tie the calls
 * together: SoundDevices reports them as endpoint ids, and SetDefaultEndpoint takes such an id
 * back. A failed query yields an empty result or false, which a caller cannot tell from having no
 * devices or not being muted.
 */
#include "platform/os/audio/PactlAudioDeviceSystem.h"

#include "platform/os/ProgramRunner.h"

#include <sstream>

namespace zr::os {

namespace {

constexpr int kPactlTimeLimitMs = 5000;

bool Pactl(const std::vector<std::string>& args, std::string* output = nullptr)
{
    ProgramRunOptions options;
    options.argv = {"pactl"};
    options.argv.insert(options.argv.end(), args.begin(), args.end());
    options.timeLimitMs = kPactlTimeLimitMs;
    auto run = RunProgram(options);
    if (output)
        *output = std::move(run.output);
    return run.Succeeded();
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string> PactlAudioDeviceSystem::ParseShortSinks(const std::string& output)
{
    // "<index>\t<name>\t<driver>\t<sample spec>\t<state>" a line.
    std::vector<std::string> names;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string index, name;
        // Extraction splits at whitespace: "0\tspeakers\tmodule-x.c" gives "speakers", and a line
        // with fewer than two fields is skipped.
        if (fields >> index >> name)
            names.push_back(name);
    }
    return names;
}

std::vector<SoundDevice> PactlAudioDeviceSystem::SoundDevices()
{
    std::string output;
    if (!Pactl({"list", "short", "sinks"}, &output))
        return {};
    std::vector<SoundDevice> devices;
    // A sink named "speakers" gets the hardware id "root\speakers". A listed sink counts as
    // enabled, so `disabled` is false throughout.
    for (const std::string& name : ParseShortSinks(output))
        devices.push_back({"root\\" + name, false, name});
    return devices;
}

std::string PactlAudioDeviceSystem::DefaultEndpoint()
{
    std::string output;
    if (!Pactl({"get-default-sink"}, &output))
        return {};
    // pactl ends its answer with a newline, which would otherwise become part of the endpoint id.
    return Trimmed(output);
}

bool PactlAudioDeviceSystem::SetDefaultEndpoint(const std::string& endpointId)
{
    // pactl reads a leading '-' as an option; no sink name starts with one.
    if (endpointId.empty() || endpointId[0] == '-')
        return false;
    return Pactl({"set-default-sink", endpointId});
}

bool PactlAudioDeviceSystem::IsDefaultMuted()
{
    std::string output;
    if (!Pactl({"get-sink-mute", "@DEFAULT_SINK@"}, &output))
        return false;
    // The answer reads "Mute: yes" or "Mute: no".
    return output.find("yes") != std::string::npos;
}

void PactlAudioDeviceSystem::SetDefaultMuted(bool muted)
{
    Pactl({"set-sink-mute", "@DEFAULT_SINK@", muted ? "1" : "0"});
}

bool PactlAudioDeviceSystem::RunInstaller(const std::string& program, const std::string& argument)
{
    ProgramRunOptions options;
    options.argv = {program};
    // An empty string pushed here would reach the program as a real, empty argument.
    if (!argument.empty())
        options.argv.push_back(argument);
    options.outputCap = 0;
    // Tells whether the program started, not whether it succeeded.
    return RunProgram(options).started;
}

}  // namespace zr::os
