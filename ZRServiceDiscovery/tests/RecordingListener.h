/*
 * Stores each reported SSDP list with a steady-clock time and lets the test thread wait for a
 * number of calls or for a matching list. The reporting thread and the readers share one mutex;
 * each new call notifies the waiters, which then check the stored history again.
 */
#pragma once

#include "ZRServiceDiscovery/SSDPService.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// Keeps a copy of every list SSDP reports, with the time of the call.
class RecordingListener : public SSDPService {
public:
    struct Call {
        std::chrono::steady_clock::time_point at;
        std::vector<SSDPRecord> records;
    };

    void UpdateSSDPServiceRecords(std::vector<SSDPRecord>& records) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The list arrives as a mutable reference, so it is copied here; later changes by the
        // caller don't reach the history.
        calls_.push_back(Call{std::chrono::steady_clock::now(), records});
        changed_.notify_all();
    }

    bool WaitForCalls(std::size_t count,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return calls_.size() >= count; });
    }

    // Waits for a call whose list satisfies `wanted`.
    template <typename Predicate>
    bool WaitForList(Predicate wanted, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] {
            // Looks at every call so far, so a list that matched but was replaced before the wait
            // began still counts.
            for (const Call& call : calls_) {
                if (wanted(call.records)) {
                    return true;
                }
            }
            return false;
        });
    }

    std::vector<Call> Calls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }

    std::size_t CallCount()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Call> calls_;
};
