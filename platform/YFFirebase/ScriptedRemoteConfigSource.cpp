/*
 * Plays a script of configurations into Run's deliver, one at a time and in the order pushed. One
 * mutex guards the queue and the flags, and one condition variable serves both directions: it
 * wakes Run for new work and wakes WaitUntilDelivered after each delivery.
 */
#include "platform/YFFirebase/ScriptedRemoteConfigSource.h"

#include <chrono>

void ScriptedRemoteConfigSource::Push(const FirebaseConfig::RemoteConfig& config)
{
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(config);
    changed_.notify_all();
}

void ScriptedRemoteConfigSource::Finish()
{
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

void ScriptedRemoteConfigSource::WaitUntilDelivered()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !delivering_; });
}

int ScriptedRemoteConfigSource::DeliveredCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return delivered_;
}

void ScriptedRemoteConfigSource::Run(const Deliver& deliver, const std::atomic<bool>& stop)
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // The 50 ms limit lets Run notice `stop`, which its owner sets without notifying changed_.
        changed_.wait_for(lock, std::chrono::milliseconds(50),
                          [&] { return !queue_.empty() || finished_ || stop.load(); });
        if (stop.load() || (queue_.empty() && finished_))
            break;
        if (queue_.empty())
            continue;
        FirebaseConfig::RemoteConfig next = std::move(queue_.front());
        queue_.pop_front();
        // Set before unlocking: the queue may be empty already while deliver still runs, and
        // WaitUntilDelivered must not return then.
        delivering_ = true;
        lock.unlock();
        deliver(next);
        lock.lock();
        delivering_ = false;
        ++delivered_;
        changed_.notify_all();
    }
    delivering_ = false;
    changed_.notify_all();
}
