#pragma once

#include "platform/YFFirebase/RemoteConfigSource.h"

#include <condition_variable>
#include <deque>
#include <mutex>

// For tests: delivers, on the library's thread, exactly the configurations
// a test pushes, in order, until Finish.
class ScriptedRemoteConfigSource : public RemoteConfigSource {
public:
    void Push(const FirebaseConfig::RemoteConfig& config);
    // No more deliveries: Run returns once the queue is empty.
    void Finish();
    // Blocks until every pushed configuration has been delivered.
    void WaitUntilDelivered();
    int DeliveredCount() const;

    void Run(const Deliver& deliver, const std::atomic<bool>& stop) override;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<FirebaseConfig::RemoteConfig> queue_;
    bool finished_ = false;
    bool delivering_ = false;
    int delivered_ = 0;
};
