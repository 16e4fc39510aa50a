/*
 * Spawns a program with its standard output on a pipe and collects that output until end of file,
 * a read error or the deadline. Standard input and error go to /dev/null. Once the child has
 * started, each way out of the read loop leads through waitpid, so no zombie is left, and the exit
 * status decides whether the text is returned.
 */
#include "platform/ZRTools/CommandOutput.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zr::tools {

std::optional<std::string> CommandOutput(const std::vector<std::string>& command, int timeoutMs, size_t maxBytes)
{
    if (command.empty())
        return std::nullopt;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends are close-on-exec; the copy made by dup2 is not, so the child keeps just its
    // standard output.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    // argv needs writable strings, which the const argument cannot give; texts must outlive the
    // spawn call.
    std::vector<std::string> texts = command;
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, read would never report end of file.
    close(pipeEnds[1]);
    if (error != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }

    std::string output;
    bool overran = false;
    // Fixed once, so neither an interrupted poll nor a trickle of output extends the time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            overran = true;
            break;
        }
        pollfd wait{pipeEnds[0], POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            overran = ready == 0;
            break;
        }
        char chunk[4096];
        const ssize_t got = read(pipeEnds[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        // Output past the cap is still read and dropped, as a full pipe would block the child.
        // With 65000 bytes held and a cap of 65536, the next chunk adds at most 536.
        if (output.size() < maxBytes)
            output.append(chunk, std::min(static_cast<size_t>(got), maxBytes - output.size()));
    }
    close(pipeEnds[0]);
    if (overran)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (overran || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

}  // namespace zr::tools
