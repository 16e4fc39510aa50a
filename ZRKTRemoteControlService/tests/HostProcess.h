/*
 * Runs the host binary as a child process and owns it until it has been reaped. A test calls
 * Start, then may poll for the end with WaitExit; the destructor kills and reaps a child that is
 * still held.
 */
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

// The host program started for a test, killed at the end if still there.
class HostProcess {
public:
    HostProcess()
    {
        const char* binaries = std::getenv("ZR_BINARY_DIR");
        program_ = std::string(binaries ? binaries : ".") + "/bin/ZRKTRemoteControlService";
    }
    ~HostProcess()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool Start()
    {
        char* argv[] = {const_cast<char*>(program_.c_str()), nullptr};
        return posix_spawn(&pid_, program_.c_str(), nullptr, nullptr, argv, environ) == 0;
    }

    // The exit status, or -1 while it still runs after `timeout`.
    int WaitExit(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (pid_ > 0 && std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                // Once reaped, the pid may be given to another process, so it is dropped here and
                // the destructor sends no signal to it.
                pid_ = -1;
                // A death by signal is reported as in a shell: SIGKILL, 9, gives 137.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    pid_t Pid() const { return pid_; }

private:
    std::string program_;
    pid_t pid_ = -1;
};
