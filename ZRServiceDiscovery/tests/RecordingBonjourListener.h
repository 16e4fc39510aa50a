/*
 * Records, for a test, both lists a discovery holds at each listener call, and lets the test block
 * until the history meets a condition. The listener fills a BonjourCalls that it shares with the
 * test, so the history can still be read after the discovery has deleted the listener. One mutex
 * guards the history, and each recorded call wakes the waiters.
 */
#pragma once

#include "ZRServiceDiscovery/BonjourService.h"
#include "ZRServiceDiscovery/ServiceDiscovery.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// What a ServiceDiscovery told its listener. The discovery owns and
// deletes the listener, so the test keeps this part.
struct BonjourCalls {
    struct Call {
        std::vector<BonjourRecord> resolved;
        std::vector<BonjourRecord> browsed;
    };

    std::vector<Call> Calls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }

    // `wanted` sees the whole history, not just the newest call, and runs with the mutex held, so
    // it must not call Calls().
    bool WaitFor(const std::function<bool(const std::vector<Call>&)>& wanted,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, timeout, [&] { return wanted(calls); });
    }

    bool WaitForCalls(std::size_t count)
    {
        return WaitFor([&](const std::vector<Call>& c) { return c.size() >= count; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Call> calls;
    bool listenerDeleted = false;
    std::function<void()> onDelete;
};

class RecordingBonjourListener : public BonjourService {
public:
    explicit RecordingBonjourListener(std::shared_ptr<BonjourCalls> calls)
        : calls_(std::move(calls))
    {
    }

    ~RecordingBonjourListener() override
    {
        // Runs before the lock is taken, so the callback may itself read Calls() without deadlock.
        if (calls_->onDelete) {
            calls_->onDelete();
        }
        std::lock_guard<std::mutex> lock(calls_->mutex);
        calls_->listenerDeleted = true;
    }

    void UpdateBonjourServiceRecords(ServiceDiscovery* discovery) override
    {
        std::lock_guard<std::mutex> lock(calls_->mutex);
        calls_->calls.push_back({discovery->ResolvedRecords(), discovery->BrowsedRecords()});
        calls_->changed.notify_all();
    }

private:
    std::shared_ptr<BonjourCalls> calls_;
};
