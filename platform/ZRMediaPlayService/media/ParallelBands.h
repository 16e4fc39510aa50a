#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zr::media {

// A small fork-join pool: Run calls work(0..bands-1) at the same time,
// band 0 on the calling thread and the others on threads kept for the
// purpose, and returns when all are done. Only the threads a run needs
// are woken (waking a thread costs the caller more than a small band
// takes). Used by one thread at a time.
class ParallelBands {
public:
    explicit ParallelBands(int count);
    ~ParallelBands();
    ParallelBands(const ParallelBands&) = delete;
    ParallelBands& operator=(const ParallelBands&) = delete;

    int Count() const { return count_; }
    // `bands` is at most Count(); Count() when not given.
    void Run(const std::function<void(int band)>& work, int bands = 0);

private:
    struct Worker {
        std::condition_variable start;
        bool due = false;
    };
    void Serve(int band);

    const int count_;
    std::mutex mutex_;
    std::condition_variable done_;
    const std::function<void(int)>* work_ = nullptr;
    int pending_ = 0;
    bool quit_ = false;
    std::vector<std::unique_ptr<Worker>> workers_;  // [band - 1]
    std::vector<std::thread> threads_;
};

}  // namespace zr::media
