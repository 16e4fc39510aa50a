#pragma once

#include "platform/ZRTools/PipeDataMoudle.h"
#include "platform/ZRTools/PipeTypes.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// A pipe callback that keeps what arrives, for tests on either end of a
// pipe: the messages (key and payload) and how often a peer connected.
class PipeRecorder : public PipeCallback {
public:
    struct Message {
        DataKey key;
        std::string payload;
    };

    void Receice(PipeType, int, std::string data) override
    {
        Message message;
        message.key = PipeDataMoudle().UnPackageData(data, message.payload);
        std::lock_guard<std::mutex> lock(mutex_);
        messages_.push_back(std::move(message));
        changed_.notify_all();
    }

    void ClientConnected() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++connections_;
        changed_.notify_all();
        if (onConnected_)
            onConnected_();
    }

    // Runs on the pipe's thread at each connection (set before Start).
    void OnConnected(std::function<void()> action) { onConnected_ = std::move(action); }

    // Waits until `count` messages have arrived; false after `timeout`.
    bool WaitForMessages(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return messages_.size() >= count; });
    }

    // Waits for the first message with `key` after index `from`; its index,
    // or -1 after `timeout`.
    int WaitForKey(DataKey key, size_t from = 0, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        int found = -1;
        changed_.wait_for(lock, timeout, [&] {
            for (size_t i = from; i < messages_.size(); ++i) {
                if (messages_[i].key == key) {
                    found = static_cast<int>(i);
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    bool WaitForConnections(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return connections_ >= count; });
    }

    std::vector<Message> Messages() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return messages_;
    }

    int Connections() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return connections_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Message> messages_;
    int connections_ = 0;
    std::function<void()> onConnected_;
};
