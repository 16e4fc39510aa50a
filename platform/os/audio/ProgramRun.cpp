/*
 * Spawns a program with its standard output on a pipe, drains that pipe until it closes or the
 * deadline passes, then reaps the child.
 */
#include "platform/os/audio/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace zr::os {

bool RunProgram(const std::vector<std::string>& argv, std::string* output, int* exitCode,
                int timeLimitMs)
{
    if (argv.empty())
        return false;
    int pipeFds[2];
    // Close-on-exec keeps both original pipe ends out of the new program; the dup2 below makes a
    // copy on descriptor 1 that survives exec.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go, or read() would never report the end of the output.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
    bool killed = false;
    char chunk[4096];
    for (;;) {
        int wait = -1;
        if (timeLimitMs > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // Whole milliseconds are counted, so less than one left already ends the run.
            if (left.count() <= 0) {
                kill(pid, SIGKILL);
                killed = true;
                break;
            }
            wait = static_cast<int>(left.count());
        }
        pollfd fd{pipeFds[0], POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check above.
        if (poll(&fd, 1, wait) <= 0)
            continue;
        // Read even when `output` is null: a full pipe would block the program.
        const ssize_t n = read(pipeFds[0], chunk, sizeof(chunk));
        if (n <= 0)
            break;
        if (output)
            output->append(chunk, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (exitCode)
        *exitCode = (!killed && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return true;
}

}  // namespace zr::os
