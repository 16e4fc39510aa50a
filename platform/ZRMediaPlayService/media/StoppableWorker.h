#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace zr::media {

// One worker thread at a time, with the stop flag its loop watches and,
// when asked for, a pipe whose read end the loop polls beside its socket
// so that a stop wakes it at once. Stop and Join come from any thread;
// a Join on the worker itself detaches it instead of deadlocking.
class StoppableWorker {
public:
    enum class WakePipe { Without, With };

    explicit StoppableWorker(WakePipe wakePipe);
    // Stops and waits, then closes the pipe. Owners whose loop uses their
    // own members stop and join in their own destructor first.
    ~StoppableWorker();
    StoppableWorker(const StoppableWorker&) = delete;
    StoppableWorker& operator=(const StoppableWorker&) = delete;

    // Runs `body` on a new thread; false while an earlier thread has not
    // been joined. Wake bytes left from an earlier stop are drained first.
    bool Launch(std::function<void()> body);
    // True from Launch until Join has taken the thread.
    bool HasThread();
    // Asks the loop to end without waiting for it.
    void RequestStop();
    void Join();

    bool StopRequested() const { return stop_.load(); }
    const std::atomic<bool>& StopFlag() const { return stop_; }
    // True from Launch until the body has returned.
    bool IsRunning() const { return running_.load(); }
    // The end to poll for a wake, -1 without a pipe.
    int WakeFd() const { return wakeFds_[0]; }

private:
    std::mutex mutex_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    int wakeFds_[2] = {-1, -1};
};

}  // namespace zr::media
