/*
 * Runs detached workers and keeps count of those still alive after a stop. Each object counts its
 * live workers in a State that the workers share; StopWorking adds that number to a process-wide
 * total, and each worker that ends later takes itself off again. WaitForStoppedWorkers sleeps
 * until the total is zero. One registry mutex guards both counts and the stop flag, and a stop is
 * final: BeginWorking and Launch refuse afterwards.
 */
#include "platform/ZRUtils/DetachedThread.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace ZRUtils {

namespace {

// Process-wide count of workers whose DetachedThread was told to stop and that have
// not ended yet. Never destroyed: detached workers may end after static
// destruction began.
struct StoppedWorkers {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

StoppedWorkers& Registry()
{
    static StoppedWorkers* registry = new StoppedWorkers;
    return *registry;
}

}  // namespace

struct DetachedThread::State {
    std::shared_ptr<std::atomic<bool>> working = std::make_shared<std::atomic<bool>>(false);
    // Both guarded by the registry's mutex.
    int liveWorkers = 0;
    bool stopRequested = false;
};

DetachedThread::DetachedThread() : state_(std::make_shared<State>()) {}

DetachedThread::~DetachedThread() { StopWorking(); }

void DetachedThread::Stop() { StopWorking(); }

bool DetachedThread::Working() const { return state_->working->load(); }

bool DetachedThread::BeginWorking()
{
    std::lock_guard<std::mutex> lock(Registry().mutex);
    if (state_->stopRequested)
        return false;
    state_->working->store(true);
    return true;
}

void DetachedThread::EndWorking() { state_->working->store(false); }

void DetachedThread::StopWorking()
{
    state_->working->store(false);
    {
        std::lock_guard<std::mutex> lock(Registry().mutex);
        // A second stop, such as the destructor's after an explicit one, must not add the same
        // workers again.
        if (state_->stopRequested)
            return;
        state_->stopRequested = true;
        // With two live workers the total rises by 2 here, and each takes 1 off as it ends.
        Registry().running += state_->liveWorkers;
    }
    // Called after the lock is released, so an override may take its own mutex without nesting it
    // in the registry's.
    OnStopWorking();
}

bool DetachedThread::Launch(std::function<void()> body)
{
    {
        std::lock_guard<std::mutex> lock(Registry().mutex);
        if (state_->stopRequested)
            return false;
        // Counted before the thread exists; counting inside the thread would let a stop in between
        // miss this worker.
        ++state_->liveWorkers;
    }
    // The worker holds the state itself, never `this`, which may be gone by then.
    std::shared_ptr<State> state = state_;
    std::thread([state, body = std::move(body)]() mutable {
        body();
        body = nullptr;  // what the body held goes before the worker counts as ended
        StoppedWorkers& registry = Registry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        --state->liveWorkers;
        if (state->stopRequested) {
            --registry.running;
            registry.ended.notify_all();
        }
    }).detach();
    return true;
}

std::shared_ptr<std::atomic<bool>> DetachedThread::WorkingFlag() const { return state_->working; }

bool DetachedThread::WaitForStoppedWorkers(std::chrono::milliseconds timeout)
{
    StoppedWorkers& registry = Registry();
    std::unique_lock<std::mutex> lock(registry.mutex);
    return registry.ended.wait_for(lock, timeout, [&] { return registry.running == 0; });
}

}  // namespace ZRUtils
