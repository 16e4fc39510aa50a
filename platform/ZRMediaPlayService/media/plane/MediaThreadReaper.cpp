/*
 * Destroys stopped objects one after another on a single background thread. Retire queues a
 * reference and wakes the thread, which drops it outside the lock and then counts it, and
 * WaitForAll compares the two counters.
 */
#include "platform/ZRMediaPlayService/media/plane/MediaThreadReaper.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zr::media {
namespace {

class Reaper {
public:
    Reaper() : thread_(&Reaper::Run, this) {}
    ~Reaper() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void Retire(std::shared_ptr<void> stopped) {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(stopped));
        ++handedOver_;
        changed_.notify_all();
    }

    void WaitForAll() {
        std::unique_lock<std::mutex> lock(mutex_);
        // Fixed on entry, so later arrivals do not prolong the wait: with 5 handed over and 3
        // destroyed it waits for the count of 5, even if a sixth comes in meanwhile.
        const unsigned long target = handedOver_;
        changed_.wait(lock, [&] { return destroyed_ >= target; });
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return quit_ || !queue_.empty(); });
            // Tested on the queue and not on quit_, so everything still queued at exit is
            // destroyed before the thread ends.
            if (queue_.empty())
                return;
            std::shared_ptr<void> next = std::move(queue_.front());
            queue_.pop_front();
            // Destroying an object may join its threads, so the lock is released meanwhile and
            // Retire does not have to wait for that.
            lock.unlock();
            next.reset();
            lock.lock();
            ++destroyed_;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<void>> queue_;
    unsigned long handedOver_ = 0;
    unsigned long destroyed_ = 0;
    bool quit_ = false;
    // Declared last because the thread starts in the constructor and uses the members above at
    // once.
    std::thread thread_;
};

Reaper& TheReaper() {
    static Reaper reaper;
    return reaper;
}

}  // namespace

void MediaThreadReaper::Retire(std::shared_ptr<void> stopped) {
    if (stopped)
        TheReaper().Retire(std::move(stopped));
}

void MediaThreadReaper::WaitForAll() { TheReaper().WaitForAll(); }

}  // namespace zr::media
