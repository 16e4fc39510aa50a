// Start-up and idle memory of QuorvelDorud next to the smallest Qt Widgets
// program showing one window, in the same run on the same X display: the
// time from the process start to its first viewable window, and the peak
// resident memory 10 s later. Run it in a network namespace under Xvfb:
//   scripts/netns-run scripts/with-xvfb build/default/bin/program_startup_benchmark [rounds [other]]
// With `other` (another build's QuorvelDorud, e.g. main's), that program
// is measured in the same rounds and printed beside this build's.
#include "tests/e2e/X11WindowWatch.h"
#include "zrktwinclient/DongleNetSettings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double startupMs = -1;
    long peakRssKb = -1;
};

long PeakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

Figures Measure(const std::string& program, const std::vector<std::string>& arguments)
{
    X11WindowWatch watch;
    Figures figures;
    if (!watch.IsOpen()) {
        std::fprintf(stderr, "no X display\n");
        return figures;
    }
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    while (Clock::now() - start < std::chrono::seconds(30)) {
        if (watch.HasViewableWindow(child)) {
            figures.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            return figures;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(std::chrono::seconds(10));
    figures.peakRssKb = PeakRssKb(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return figures;
}

std::string Folder(const char* self)
{
    const std::string path(self);
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The median of each figure over several runs.
Figures Median(std::vector<Figures> runs)
{
    auto middle = [&runs](auto field) {
        std::vector<double> values;
        for (const Figures& run : runs)
            values.push_back(static_cast<double>(run.*field));
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    Figures median;
    median.startupMs = middle(&Figures::startupMs);
    median.peakRssKb = static_cast<long>(middle(&Figures::peakRssKb));
    return median;
}

// The start-up's look for a dongle (its 15 tries, 100 ms apart, when none
// is attached), measured on its own with the program's real sources.
double DongleLookUpMs()
{
    DongleSettingsSource source;
    NetInfo settings;
    const Clock::time_point start = Clock::now();
    ReadDongleNetInfo(settings, source);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string bin = Folder(argv[0]);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string other = argc > 2 ? argv[2] : "";
    std::vector<Figures> baselineRuns, programRuns, otherRuns;
    // Alternating, so that both see the same state of the machine.
    for (int round = 0; round < rounds; ++round) {
        baselineRuns.push_back(Measure(bin + "/minimal_qt_window", {}));
        // The restart flag keeps an instance of the developer's own from
        // stopping the measured one.
        programRuns.push_back(Measure(bin + "/QuorvelDorud", {"r"}));
        if (!other.empty())
            otherRuns.push_back(Measure(other, {"r"}));
        if (baselineRuns.back().startupMs < 0 || programRuns.back().startupMs < 0 ||
            (!other.empty() && otherRuns.back().startupMs < 0)) {
            std::fprintf(stderr, "a window did not show (baseline %.1f ms, program %.1f ms)\n",
                         baselineRuns.back().startupMs, programRuns.back().startupMs);
            return 1;
        }
    }
    const Figures baseline = Median(baselineRuns);
    const Figures program = Median(programRuns);
    std::vector<Figures> lookUps;
    for (int round = 0; round < rounds; ++round)
        lookUps.push_back({DongleLookUpMs(), 0});
    const double lookUp = Median(lookUps).startupMs;
    std::printf("median of %d runs each\n", rounds);
    std::printf("%-28s %12s %12s %8s %s\n", "", "baseline", "QuorvelDorud", "ratio", "goal");
    std::printf("%-28s %10.1f ms %10.1f ms %8.2f %s\n", "start-up to window shown", baseline.startupMs,
                program.startupMs, program.startupMs / baseline.startupMs, "<= 1.5");
    // The dongle look-up is a fixed wait of its own, reported apart.
    std::printf("%-28s %13s %10.1f ms\n", "  of which the dongle look-up", "", lookUp);
    std::printf("%-28s %10.1f ms %10.1f ms %8.2f %s\n", "  the rest", baseline.startupMs, program.startupMs - lookUp,
                (program.startupMs - lookUp) / baseline.startupMs, "<= 1.5");
    std::printf("%-28s %10ld kB %10ld kB %8.2f %s\n", "peak RSS after 10 s idle", baseline.peakRssKb,
                program.peakRssKb, double(program.peakRssKb) / double(baseline.peakRssKb), "<= 2.0");
    if (!other.empty()) {
        const Figures then = Median(otherRuns);
        std::printf("other build: %s\n", other.c_str());
        std::printf("%-28s %10.1f ms %10.1f ms %8.2f\n", "  the rest", baseline.startupMs, then.startupMs - lookUp,
                    (then.startupMs - lookUp) / baseline.startupMs);
        std::printf("%-28s %10ld kB %10ld kB %8.2f\n", "  peak RSS after 10 s idle", baseline.peakRssKb,
                    then.peakRssKb, double(then.peakRssKb) / double(baseline.peakRssKb));
    }
    return 0;
}
