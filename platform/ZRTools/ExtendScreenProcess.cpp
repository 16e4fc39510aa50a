/*
 * Starts, ends and looks up a single child process, whose id is kept in a variable shared by the
 * whole process. Start, Close and RunningPid each take the mutex and first ask ChildRunsLocked,
 * which reaps a child that has ended. A program that quit by itself is therefore noticed at the
 * next call, and Start can then launch another.
 */
#include "platform/ZRTools/ExtendScreenProcess.h"

#include "platform/logging/Logger.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zr::tools {

namespace {

// Guards `child`, where 0 means none; ChildRunsLocked expects its caller to hold it.
std::mutex childMutex;
pid_t child = 0;

// True while `child` runs; reaps it (and forgets it) once it has ended.
bool ChildRunsLocked()
{
    // waitpid with 0 would wait for any child of the process group, not for ours.
    if (child <= 0)
        return false;
    int status = 0;
    // WNOHANG returns 0 while the child runs. Its id (just reaped) or -1 (nothing to wait for)
    // both mean the stored id must no longer be used.
    const pid_t result = waitpid(child, &status, WNOHANG);
    if (result == 0)
        return true;
    child = 0;
    return false;
}

}  // namespace

bool ExtendScreenProcess::Start(const std::string& program, const std::vector<std::string>& arguments)
{
    std::lock_guard<std::mutex> lock(childMutex);
    // A running child is kept even if the program or arguments now asked for differ.
    if (ChildRunsLocked())
        return true;
    std::vector<std::string> texts;
    texts.push_back(program);
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    // Nobody types to the program: it must never wait on our terminal.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error code instead of setting errno; `child` stays 0 here.
    if (error != 0) {
        ZRLOG(2, "ZRConfigSys::StartExtendScreenExe") << "cannot start " << program << ": " << std::strerror(error);
        return false;
    }
    child = pid;
    ZRLOG(1, "ZRConfigSys::StartExtendScreenExe") << "started " << program << ", process " << pid;
    return true;
}

void ExtendScreenProcess::Close()
{
    std::lock_guard<std::mutex> lock(childMutex);
    if (!ChildRunsLocked())
        return;
    kill(child, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Checks about every 20 ms, and the check itself reaps the child. The mutex stays held, so
    // Start and RunningPid in other threads wait until Close is done.
    while (std::chrono::steady_clock::now() < deadline) {
        if (!ChildRunsLocked()) {
            ZRLOG(1, "ZRConfigSys::CloseExtendScreenExe") << "the virtual monitor program ended";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ZRLOG(2, "ZRConfigSys::CloseExtendScreenExe") << "the virtual monitor program did not end, killed";
    kill(child, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this wait needs no deadline; it reaps the child
    // before its id is forgotten.
    waitpid(child, nullptr, 0);
    child = 0;
}

int ExtendScreenProcess::RunningPid()
{
    std::lock_guard<std::mutex> lock(childMutex);
    return ChildRunsLocked() ? static_cast<int>(child) : 0;
}

}  // namespace zr::tools
