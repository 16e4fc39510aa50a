#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace ZRUtils {

// A worker object whose threads never make their owner wait (unlike
// Thread, which joins its one worker). Its workers
// run detached and must reach only what they hold themselves (shared
// state), because the object may be destroyed, under a lock its callbacks
// take, before they end. StopWorking only flags and wakes; whoever must be
// sure that no callback is still running (an owner about to be destroyed)
// waits once, holding no lock, with WaitForStoppedWorkers.
class DetachedThread {
public:
    DetachedThread();
    virtual ~DetachedThread();
    DetachedThread(const DetachedThread&) = delete;
    DetachedThread& operator=(const DetachedThread&) = delete;

    // Starts the work; false when it runs already or was stopped.
    virtual bool Start() = 0;
    // Ends the work without waiting for it.
    virtual void Stop();

    // True from Start until StopWorking or until the work ended by itself.
    bool Working() const;
    // Flags the work to end and wakes its blocking waits; never waits.
    void StopWorking();

    // Waits until every worker of every DetachedThread told to stop has ended;
    // false when `timeout` passed first.
    static bool WaitForStoppedWorkers(std::chrono::milliseconds timeout);

protected:
    // Marks the work as running; false when it was stopped before.
    bool BeginWorking();
    // Marks the work as ended by itself (not a stop request).
    void EndWorking();
    // Runs `body` on a new detached worker, counted for
    // WaitForStoppedWorkers. False when stopped already.
    bool Launch(std::function<void()> body);
    // Called by StopWorking on the calling thread, once: wake the workers.
    // Subclass destructors call StopWorking themselves, so this runs while
    // the subclass still exists.
    virtual void OnStopWorking() {}

    // The flag the workers check before each callback, and clear when the
    // work ends by itself; shared so that a worker may use it after the
    // object is gone.
    std::shared_ptr<std::atomic<bool>> WorkingFlag() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace ZRUtils
