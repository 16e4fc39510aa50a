#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace ZRUtils {

// Which worker to use when (four kinds; a new worker is one of them):
// - Thread (this class): one long-lived loop owned by one object whose
//   destructor may wait for it. Stop flags, StopBlocking joins, so the loop
//   may use the owner's members freely. Use it when the owner can block.
// - DetachedThread (DetachedThread.h): workers that must never make their
//   owner wait, because it is destroyed under a lock their callbacks take
//   (socket builder, ping, network monitor). Workers reach only shared
//   state; whoever must know they have ended waits once, holding no lock,
//   with WaitForStoppedWorkers.
// - zr::media::StoppableWorker (media/StoppableWorker.h): a loop blocked in
//   poll() on a socket that a stop must wake at once; its wake pipe is
//   polled beside the socket, and a Join from the loop itself detaches.
// - zr::media::MediaThreadReaper (media/plane/MediaThreadReaper.h): not a
//   worker but where stopped media objects go to be destroyed (their
//   threads joined) on the reaper's thread, so stopping a stream from a
//   callback or under a lock never waits or deadlocks.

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
