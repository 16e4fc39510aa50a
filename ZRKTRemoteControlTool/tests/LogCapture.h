/*
 * Lets a test read what the code under test logged, by registering itself with glog for its
 * lifetime. Lines may arrive from other threads, so mutex_ guards the list.
 */
#pragma once

#include <glog/logging.h>

#include <mutex>
#include <string>
#include <vector>

// Collects the log lines whose tag starts with `tagPrefix`, as
// "Class::Method: text", while it lives.
class LogCapture : public google::LogSink {
public:
    explicit LogCapture(std::string tagPrefix) : prefix_(std::move(tagPrefix))
    {
        google::AddLogSink(this);
    }
    ~LogCapture() override { google::RemoveLogSink(this); }

    void send(google::LogSeverity, const char*, const char*, int, const struct ::tm*,
              const char* message, size_t length) override
    {
        const std::string line(message, length);
        // The prefix may stand anywhere in the message, and whatever precedes it is cut off.
        const auto at = line.find(prefix_);
        if (at == std::string::npos)
            return;
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line.substr(at));
    }

    // Returns a copy, so logging can continue while the test inspects it.
    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
    }

private:
    const std::string prefix_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};
