#include "platform/ZRUtils/ZRTimer.h"

namespace ZRUtils {

ZRTimer::ZRTimer(int64_t intervalMs, std::function<void()> callback)
    : interval_(intervalMs > 0 ? intervalMs : 0), callback_(std::move(callback))
{
}

ZRTimer::~ZRTimer()
{
    Stop();
    std::lock_guard<std::mutex> lock(mutex_);
    if (worker_.joinable())
        worker_.join();
}

bool ZRTimer::OnTimerThread() const { return std::this_thread::get_id() == workerId_; }

bool ZRTimer::IsRunning() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return running_ && !stopRequested_;
}

bool ZRTimer::Start()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (running_) {
        if (!stopRequested_ || OnTimerThread())
            return false;
        // Stopping, but the thread has not left its loop yet: let it run on.
        restartRequested_ = true;
        return true;
    }
    // The previous thread has left its loop; only its return is pending.
    if (worker_.joinable())
        worker_.join();
    running_ = true;
    stopRequested_ = false;
    restartRequested_ = false;
    ++run_;
    wake_.notify_all();
    worker_ = std::thread(&ZRTimer::Run, this);
    workerId_ = worker_.get_id();
    return true;
}

void ZRTimer::StopWithoutWaiting()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!running_)
        return;
    stopRequested_ = true;
    restartRequested_ = false;
    wake_.notify_all();
}

void ZRTimer::Stop()
{
    StopWithoutWaiting();
    std::unique_lock<std::mutex> lock(mutex_);
    if (!worker_.joinable() || OnTimerThread())
        return;
    // Wait for the loop to end, then for the thread itself. A Start from a
    // third thread may arrive meanwhile; it is kept, and this Stop does not
    // wait for that new run.
    std::thread ending = std::move(worker_);
    const uint64_t run = run_;
    wake_.wait(lock, [&] { return !running_ || restartRequested_ || run_ != run; });
    if (running_ && !worker_.joinable()) {
        // The same thread runs on for a Start that came while stopping.
        worker_ = std::move(ending);
        return;
    }
    lock.unlock();
    ending.join();
}

void ZRTimer::Run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    auto due = std::chrono::steady_clock::now() + interval_;
    for (;;) {
        wake_.wait_until(lock, due, [&] { return stopRequested_; });
        if (stopRequested_) {
            if (!restartRequested_)
                break;
            // A Start came after the Stop: a fresh run, one interval from now.
            stopRequested_ = false;
            restartRequested_ = false;
            ++run_;
            due = std::chrono::steady_clock::now() + interval_;
            wake_.notify_all();
            continue;
        }
        if (std::chrono::steady_clock::now() < due)
            continue;
        // Arm the next wait before calling back.
        due = std::chrono::steady_clock::now() + interval_;
        if (callback_) {
            lock.unlock();
            callback_();
            lock.lock();
        }
    }
    running_ = false;
    wake_.notify_all();
}

}  // namespace ZRUtils
