#pragma once

#include <glog/logging.h>

#include <atomic>
#include <mutex>
#include <string>

namespace zrlog {

// glog starts a new file when one reaches its size cap but removes old
// files by age only. This keeps a program's files to the newest
// `keepFiles`: at start, and whenever about one file's worth of text has
// been logged since the last pass (a glog sink that counts bytes).
class LogFilePruner : public google::LogSink {
public:
    LogFilePruner(std::string folder, std::string prefix, int keepFiles, int fileSizeMb);

    // Removes this program's oldest files beyond the newest `keep`
    // (keepFiles when not given).
    void Prune(int keep = -1);

    void send(google::LogSeverity severity, const char* full_filename, const char* base_filename,
              int line, const struct ::tm* tm_time, const char* message,
              size_t message_len) override;

private:
    const std::string folder_;
    const std::string prefix_;
    const int keepFiles_;
    const size_t bytesPerFile_;
    std::atomic<size_t> bytesSincePrune_{0};
    std::mutex pruneMutex_;
};

}  // namespace zrlog
