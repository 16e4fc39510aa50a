#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace ZRUtils {

// Calls a callback again and again at a fixed interval on a thread of its
// own, independent of any Qt event loop. The first call comes one interval
// after Start; each next wait is armed before the callback runs, so the
// callback's own time is not added to the period. Each Start makes a new
// thread; nothing is shared between timers.
//
// Start and Stop may be called from any thread, the callback included.
// Stop from inside the callback returns at once and the thread ends after
// the callback returns; a Start from that same callback is refused, but a
// Start from another thread in that window is kept: the timer runs on
// (the reconnect path stops its timer in a tick and restarts it from the
// socket builder's thread). The destructor must not run on the timer's
// thread.
class ZRTimer {
public:
    ZRTimer(int64_t intervalMs, std::function<void()> callback);
    ~ZRTimer();
    ZRTimer(const ZRTimer&) = delete;
    ZRTimer& operator=(const ZRTimer&) = delete;

    // False when already running (or stopping, on the timer's own thread).
    bool Start();

    // Ends the ticks and waits for the timer's thread, unless called on it.
    void Stop();

    // Ends the ticks without waiting for the thread: for callers that hold
    // a lock the callback may be waiting for. No tick starts after it
    // returns, though one already running finishes.
    void StopWithoutWaiting();

    bool IsRunning() const;

private:
    void Run();
    bool OnTimerThread() const;

    const std::chrono::milliseconds interval_;
    const std::function<void()> callback_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    std::thread::id workerId_;
    bool running_ = false;         // from a successful Start until the thread's loop ends
    bool stopRequested_ = false;   // the loop is to end at its next check
    bool restartRequested_ = false;  // a Start came while stopping: run on instead
    uint64_t run_ = 0;             // counts runs of the loop, restarts included
};

}  // namespace ZRUtils
