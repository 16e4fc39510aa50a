#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace zr::media::bench {

// A program the benchmark runs beside itself, whose CPU time it reads
// while it runs. Standard output and error go to a file (or standard
// output to a descriptor handed over, such as a pipe).
class BenchmarkProcess {
public:
    // Starts argv[0] (looked up on PATH unless it holds a slash). `input`
    // and `output` are descriptors for the child's standard input and
    // output, -1 for /dev/null and the log file; `keep` stays open in the
    // child. The caller closes its copies.
    BenchmarkProcess(const std::vector<std::string>& argv, const std::string& logFile,
                     int input = -1, int output = -1, int keep = -1);
    // Ends the program if it still runs.
    ~BenchmarkProcess();
    BenchmarkProcess(const BenchmarkProcess&) = delete;
    BenchmarkProcess& operator=(const BenchmarkProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    bool Running();
    // User and system time so far, all threads; -1 once it has ended.
    double CpuSeconds() const;
    // The peak resident memory so far, MB; -1 once it has ended.
    double PeakMb() const;
    // SIGTERM, then SIGKILL after `graceMs`; true when it ended by the
    // SIGTERM or exited within `graceMs` (whatever its status).
    bool Stop(int graceMs = 3000);
    // What it wrote to the log so far.
    std::string Log() const;

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
    std::string logFile_;
};

}  // namespace zr::media::bench
