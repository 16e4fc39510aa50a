#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zr::media {

// A small fork-join pool: Run calls work(0..count-1) at the same time,
// band 0 on the calling thread and the others on threads kept for the
// purpose, and returns when all are done. Used by one thread at a time.
class ParallelBands {
public:
    explicit ParallelBands(int count);
    ~ParallelBands();
    ParallelBands(const ParallelBands&) = delete;
    ParallelBands& operator=(const ParallelBands&) = delete;

    int Count() const { return count_; }
    void Run(const std::function<void(int band)>& work);

private:
    void Serve(int band);

    const int count_;
    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable done_;
    const std::function<void(int)>* work_ = nullptr;
    unsigned long generation_ = 0;
    int pending_ = 0;
    bool quit_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace zr::media
