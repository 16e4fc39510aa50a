#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace ZRUtils {

// A worker that runs the derived class's WorkingFunc on a thread of its
// own. WorkingFunc loops while Working() is true. One worker at a time:
// Start while a worker still runs does nothing; once it has ended, Start
// runs a new one. A derived class stops its worker (StopBlocking) in its
// own destructor, before its members go: ~Thread only joins what is left.
class Thread {
public:
    // False when a worker is running already.
    virtual bool Start();
    // Asks the worker to end and returns at once.
    virtual void Stop();
    // Asks the worker to end and waits for it (not from the worker itself).
    virtual void StopBlocking();
    virtual std::thread::native_handle_type GetHandle();

    // True from Start until the worker returns from WorkingFunc.
    bool IsRunning() const { return running_; }

protected:
    Thread() = default;
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    virtual void WorkingFunc() = 0;
    bool Working() const { return working_; }

private:
    void JoinIfEnded();

    std::mutex mutex_;
    std::thread worker_;
    std::atomic<bool> working_{false};
    std::atomic<bool> running_{false};
};

}  // namespace ZRUtils
