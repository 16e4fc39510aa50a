/*
 * Runs a child program with its output going to a log file and measures it through Linux's /proc.
 * The constructor forks and executes; Running polls and reaps the child, and Stop ends it. Once
 * the child is reaped, ended_ stays set, so its pid, which the system may reuse, is not signalled
 * or measured again.
 */
#include "platform/ZRMediaPlayService/media/benchmarks/BenchmarkProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace zr::media::bench {

BenchmarkProcess::BenchmarkProcess(const std::vector<std::string>& argv, const std::string& logFile,
                                   int input, int output, int keep)
    : logFile_(logFile) {
    if (argv.empty())
        return;
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (log < 0 || null < 0) {
        close(log);
        close(null);
        return;
    }
    // Built before the fork, because allocating memory in the child could hang on a lock another
    // thread held. The pointers refer to the strings in argv.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        // Only async-signal-safe calls until exec: the parent has threads.
        dup2(input >= 0 ? input : null, 0);
        dup2(output >= 0 ? output : log, 1);
        dup2(log, 2);
        // Clears close-on-exec, so this one descriptor stays open in the program under the same
        // number.
        if (keep >= 0)
            fcntl(keep, F_SETFD, 0);
        // The signal mask survives exec; a SIGTERM blocked in the parent's thread would stay
        // blocked in the program, and Stop would have to kill it.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execvp(args[0], args.data());
        // Reached only when exec failed; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    close(log);
    close(null);
}

BenchmarkProcess::~BenchmarkProcess() {
    if (pid_ > 0 && !ended_)
        Stop(1000);
}

bool BenchmarkProcess::Running() {
    if (pid_ <= 0 || ended_)
        return false;
    // Returns 0 while the child runs; when it has ended, this reaps it and keeps its status for
    // Stop.
    if (waitpid(pid_, &status_, WNOHANG) == pid_)
        ended_ = true;
    return !ended_;
}

double BenchmarkProcess::CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the name: state is the 3rd field, utime the 14th.
    const auto name = text.rfind(')');
    if (pid_ <= 0 || ended_ || name == std::string::npos)
        return -1;
    // Skips the bracket and the space, so reading starts at field 3. The name may itself hold
    // spaces and brackets, hence the search for the last one.
    std::istringstream fields(text.substr(name + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    // The fields count clock ticks: 250 + 50 at 100 ticks a second is 3 seconds.
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

double BenchmarkProcess::PeakMb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (pid_ > 0 && !ended_ && std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

// True when the program exited by itself, whatever its code, or died of SIGTERM; false when it
// never started, had to be killed after graceMs, or died of another signal.
bool BenchmarkProcess::Stop(int graceMs) {
    if (pid_ <= 0)
        return false;
    if (!ended_) {
        kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
        while (Running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
            ended_ = true;
            return false;
        }
    }
    // Some programs (ffmpeg) end with a status of their own when asked to.
    return WIFEXITED(status_) || (WIFSIGNALED(status_) && WTERMSIG(status_) == SIGTERM);
}

std::string BenchmarkProcess::Log() const {
    std::ifstream log(logFile_);
    return std::string((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
}

}  // namespace zr::media::bench
