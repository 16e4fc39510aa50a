/*
 * Keeps two answers apart that are easily mixed up: no value when `iw` could not be run properly,
 * and false when it ran but listed no matching section.
 */
#include "zrktwinclient/Controller/WirelessBandSupport.h"

#include "platform/os/ProgramRunner.h"

#include <sstream>
#include <string>

namespace {

constexpr int kIwTimeoutMs = 5000;
constexpr size_t kMaxOutput = 1024 * 1024;

}  // namespace

std::optional<bool> Query5GHzSupport()
{
    zr::os::ProgramRunOptions options;
    options.argv = {"iw", "phy"};
    options.timeLimitMs = kIwTimeoutMs;
    options.outputCap = kMaxOutput;
    options.errorOutput = zr::os::ProgramRunOptions::ErrorOutput::Discard;
    const auto run = zr::os::RunProgram(options);
    if (!run.Succeeded())
        return std::nullopt;
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line)) {
        // Leading blanks are skipped because sections are indented; a line shorter than the seven
        // compared characters is unequal, not an error.
        const size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, 7, "Band 2:") == 0)
            return true;
    }
    return false;
}
