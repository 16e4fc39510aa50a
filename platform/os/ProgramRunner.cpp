/*
 * Runs a child program and collects its output, exit status and resource use. RunProgram spawns
 * it, reads the pipe until it closes, then waits for the exit; one Deadline and one stop
 * descriptor cover both phases. Each phase reports an Ending, and that value decides whether the
 * child has already been reaped, must be killed at once or is asked to end first. No state is
 * shared between calls.
 */
#include "platform/os/ProgramRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace zr::os {
namespace {

using Clock = std::chrono::steady_clock;

// A time limit on the steady clock, so changes to the system time do not move it. Zero or less
// means no limit.
class Deadline {
public:
    explicit Deadline(int limitMs) : limited_(limitMs > 0), end_(Clock::now() + std::chrono::milliseconds(limitMs)) {}

    // Milliseconds to the end for poll(): -1 without a limit, 0 once passed.
    int PollWaitMs() const
    {
        if (!limited_)
            return -1;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - Clock::now()).count();
        // The cast drops fractions, so 0.6 ms left gives 0 although Passed() is still false;
        // callers must loop and check again.
        return left > 0 ? static_cast<int>(left) : 0;
    }
    bool Passed() const { return limited_ && Clock::now() >= end_; }
    bool Limited() const { return limited_; }

private:
    bool limited_;
    Clock::time_point end_;
};

// Starts the child and returns 0 or an error number; posix_spawnp does not report through errno.
// An outputEnd of -1 means no capture.
int Spawn(const ProgramRunOptions& options, int outputEnd, pid_t* pid)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copy made by dup2 stays open across exec, while the pipe's own descriptors close there
    // through O_CLOEXEC.
    if (outputEnd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputEnd, STDOUT_FILENO);
    if (options.errorOutput == ProgramRunOptions::ErrorOutput::Discard)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    else if (options.errorOutput == ProgramRunOptions::ErrorOutput::WithOutput && outputEnd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputEnd, STDERR_FILENO);
    if (!options.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.workingFolder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    // A caller may block signals, for instance to use a signalfd. If the child inherited that
    // mask, a blocked SIGTERM could not end it.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> argv;
    // The pointers borrow from options.argv, which must stay unchanged until the spawn returns.
    for (const std::string& arg : options.argv)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const int error = posix_spawnp(pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error;
}

// How waiting for the program came to its end.
enum class Ending { Ended, TimedOut, Stopped };

// Waits up to `ms` milliseconds for the stop descriptor; true when a stop
// was asked.
bool StopAsked(int stopFd, int ms)
{
    pollfd wait{stopFd, POLLIN, 0};
    // A closed far end reports POLLHUP, not POLLIN, so any event counts as a stop. An interrupted
    // poll returns false and the caller's loop asks again.
    return poll(&wait, 1, ms) > 0 && wait.revents != 0;
}

// Reads until end of output, the deadline or a stop.
Ending ReadOutput(int fd, const Deadline& deadline, int stopFd, size_t cap, std::string* output)
{
    char chunk[4096];
    for (;;) {
        if (deadline.Passed())
            return Ending::TimedOut;
        pollfd waits[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        // Without a stop descriptor the count of 1 leaves the second entry out.
        const int ready = poll(waits, stopFd >= 0 ? 2 : 1, deadline.PollWaitMs());
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return Ending::Ended;
        if (ready == 0)
            continue;  // the deadline is checked above
        // Looked at before reading, so a program that writes without pause cannot delay the stop.
        if (stopFd >= 0 && waits[1].revents != 0)
            return Ending::Stopped;
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Zero means that all write ends are closed. The child may still be running, which is why
        // RunProgram goes on to AwaitChild.
        if (got <= 0)
            return Ending::Ended;
        // With a cap of 10 and 8 bytes held, a chunk of 5 adds only 2; later chunks are read and
        // dropped.
        if (output->size() < cap)
            output->append(chunk, std::min(static_cast<size_t>(got), cap - output->size()));
    }
}

void Reap(pid_t pid, int* status, rusage* usage)
{
    while (wait4(pid, status, 0, usage) < 0 && errno == EINTR) {
    }
}

// Waits for the child until the deadline or a stop; reaped only when it
// ended (Ending::Ended).
Ending AwaitChild(pid_t pid, const Deadline& deadline, int stopFd, int* status, rusage* usage)
{
    // With nothing else to watch, a blocking wait replaces the polling below.
    if (!deadline.Limited() && stopFd < 0) {
        Reap(pid, status, usage);
        return Ending::Ended;
    }
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const pid_t done = wait4(pid, status, WNOHANG, usage);
        // Tested before the deadline, so a child that has ended counts as Ended even when the
        // limit has just passed. A result of 0 means it still runs.
        if (done == pid || (done < 0 && errno != EINTR))
            return Ending::Ended;
        if (deadline.Passed())
            return Ending::TimedOut;
        if (stopFd < 0)
            std::this_thread::sleep_for(pause);
        else if (StopAsked(stopFd, static_cast<int>(pause.count())))
            return Ending::Stopped;
        // Waits of 1, 2, 4, 8, 16 and then 20 ms notice short programs quickly without keeping the
        // processor busy for long ones.
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

// SIGTERM, then SIGKILL when the child has not ended within the grace;
// reaped either way.
void Stop(pid_t pid, int graceMs, int* status, rusage* usage)
{
    kill(pid, SIGTERM);
    // The stop descriptor may still be readable and would cut the grace short, so -1 is passed.
    // The minimum of 1 matters because 0 would mean no limit at all.
    if (AwaitChild(pid, Deadline(std::max(graceMs, 1)), -1, status, usage) == Ending::Ended)
        return;
    // The child has not been reaped yet, so its pid cannot have passed to another process.
    kill(pid, SIGKILL);
    Reap(pid, status, usage);
}

}  // namespace

ProgramRunResult RunProgram(const ProgramRunOptions& options)
{
    ProgramRunResult result;
    if (options.argv.empty())
        return result;
    int pipeEnds[2] = {-1, -1};
    if (options.captureOutput && pipe2(pipeEnds, O_CLOEXEC) != 0)
        return result;
    pid_t pid = 0;
    const int error = Spawn(options, pipeEnds[1], &pid);
    // While our copy of the write end is open, the read end never reports end of output.
    if (pipeEnds[1] >= 0)
        close(pipeEnds[1]);
    if (error != 0) {
        if (pipeEnds[0] >= 0)
            close(pipeEnds[0]);
        return result;
    }
    result.started = true;

    const Deadline deadline(options.timeLimitMs);
    Ending ending = Ending::Ended;
    if (pipeEnds[0] >= 0) {
        ending = ReadOutput(pipeEnds[0], deadline, options.stopFd, options.outputCap, &result.output);
        // Closed before a stop is carried out, so output written during the grace is not
        // collected.
        close(pipeEnds[0]);
    }
    int status = 0;
    rusage usage{};
    if (ending == Ending::Ended)
        ending = AwaitChild(pid, deadline, options.stopFd, &status, &usage);
    // A timeout gets SIGKILL at once, without the grace that a stop has.
    if (ending == Ending::TimedOut) {
        kill(pid, SIGKILL);
        Reap(pid, &status, &usage);
    } else if (ending == Ending::Stopped) {
        Stop(pid, options.stopGraceMs, &status, &usage);
    }
    result.timedOut = ending == Ending::TimedOut;
    result.stopped = ending == Ending::Stopped;
    // A program that exits with 0 after SIGTERM still reports -1, because its Ending is Stopped.
    result.exitStatus = (ending == Ending::Ended && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    // User and system time are added: 1 s and 500000 µs in total give 1.5.
    result.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    result.peakMemoryKb = usage.ru_maxrss;
    return result;
}

}  // namespace zr::os
