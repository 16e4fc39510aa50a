#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace zr::os {

// How to run another program: an argument list, never a shell line. The
// first entry is looked up on PATH unless it holds a slash. Standard input
// is /dev/null and the child starts with no signal blocked.
struct ProgramRunOptions {
    enum class ErrorOutput { Inherit, Discard, WithOutput };

    std::vector<std::string> argv;
    // Above 0: the program is killed when it has not ended by then, also
    // when it has closed its output and goes on running.
    int timeLimitMs = 0;
    // Bytes of output kept; the rest is read and dropped, so a talkative
    // program never blocks on a full pipe.
    size_t outputCap = std::numeric_limits<size_t>::max();
    // False: the program writes to our standard output instead.
    bool captureOutput = true;
    ErrorOutput errorOutput = ErrorOutput::Inherit;
    // Empty: ours.
    std::string workingFolder;
    // Above -1: a descriptor the caller makes readable (or closes the far
    // end of) to stop the program from another thread or from a signal
    // (a signalfd): it gets SIGTERM, and SIGKILL when it has not ended
    // `stopGraceMs` later. Never read here.
    int stopFd = -1;
    int stopGraceMs = 2000;
};

struct ProgramRunResult {
    // False when the program could not be started (missing, not
    // executable, no such working folder).
    bool started = false;
    bool timedOut = false;
    // Ended through `stopFd`.
    bool stopped = false;
    // The exit status; -1 when killed, by us or by a signal, or stopped.
    int exitStatus = -1;
    std::string output;
    // What the child used, for benchmarks.
    double cpuSeconds = 0;
    long peakMemoryKb = 0;

    // Ran to its end within the limit, unstopped, with status 0.
    bool Succeeded() const { return started && !timedOut && !stopped && exitStatus == 0; }
};

// Runs the program to its end on the calling thread; the child is always
// reaped before it returns. Safe from any thread;
// needs no event loop.
ProgramRunResult RunProgram(const ProgramRunOptions& options);

}  // namespace zr::os
