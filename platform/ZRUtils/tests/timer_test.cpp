/*
 * Exercises ZRTimer with real threads: plain ticking, Stop and Start from inside a tick, and
 * restarts from another thread. Callbacks count their calls in atomics, and the test thread polls
 * these with WaitUntil instead of relying on fixed delays. Several cases run under WithWatchdog,
 * which ends the process when a body takes too long. Each timer is declared after the variables
 * its callback captures, so it is destroyed before them.
 */
#include "platform/ZRUtils/ZRTimer.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <random>
#include <thread>

using namespace std::chrono_literals;
using ZRUtils::ZRTimer;

namespace {

// Fails the whole run (a hang cannot be unwound) when `body` has not
// finished in time.
template <typename Body>
void WithWatchdog(std::chrono::seconds limit, Body body)
{
    // The async policy forces a real thread; a deferred task would not be ready and would set off
    // the watchdog at once.
    auto done = std::async(std::launch::async, body);
    if (done.wait_for(limit) != std::future_status::ready) {
        std::fprintf(stderr, "watchdog: the timer hung\n");
        // Returning or throwing would block in the future's destructor until the hung body ended,
        // so the process exits without running destructors.
        std::_Exit(3);
    }
    // Rethrows in the test thread whatever the body threw.
    done.get();
}

TEST(ZRTimer, TicksOnItsOwnThreadAndRefusesASecondStart)
{
    std::atomic<int> ticks{0};
    std::atomic<bool> onOtherThread{true};
    const auto testThread = std::this_thread::get_id();
    ZRTimer timer(5, [&] {
        // Combined with the earlier value, so a single tick on the test thread leaves the flag
        // false for good.
        onOtherThread = onOtherThread && std::this_thread::get_id() != testThread;
        ++ticks;
    });
    ASSERT_TRUE(timer.Start());
    EXPECT_FALSE(timer.Start());
    EXPECT_TRUE(zr::test::WaitUntil([&] { return ticks >= 3; }));
    timer.Stop();
    const int after = ticks;
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(ticks, after) << "no tick after Stop returned";
    EXPECT_TRUE(onOtherThread);
}

TEST(ZRTimer, StopBeforeStartAndEmptyCallbackAreHarmless)
{
    WithWatchdog(10s, [] {
        ZRTimer idle(1000, [] {});
        idle.Stop();
        ZRTimer empty(1, nullptr);
        EXPECT_TRUE(empty.Start());
        // Leaves time for a tick to come due with no callback to run.
        std::this_thread::sleep_for(10ms);
        empty.Stop();
    });
}

TEST(ZRTimer, CallbackThatStopsItsTimerIsNotCalledAgainAndCannotRestartIt)
{
    WithWatchdog(10s, [] {
        std::atomic<int> calls{0};
        // Stays -1 until the callback has tried; then 0 means the Start was refused and 1 that it
        // was accepted.
        std::atomic<int> restartResult{-1};
        ZRTimer* self = nullptr;
        ZRTimer timer(2, [&] {
            ++calls;
            self->Stop();
            restartResult = self->Start() ? 1 : 0;
        });
        // Filled in before Start, so the first tick already finds a valid pointer.
        self = &timer;
        ASSERT_TRUE(timer.Start());
        ASSERT_TRUE(zr::test::WaitUntil([&] { return calls >= 1; }));
        // The count rises before the callback stores restartResult, so the test waits for the
        // timer to stop and pauses before it reads both.
        ASSERT_TRUE(zr::test::WaitUntil([&] { return !timer.IsRunning(); }));
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(restartResult, 0);
        // Once the loop has ended the timer starts again from outside.
        ASSERT_TRUE(zr::test::WaitUntil([&] { return timer.Start(); }));
        EXPECT_TRUE(zr::test::WaitUntil([&] { return calls >= 2; }));
    });
}

TEST(ZRTimer, StartStopStartFromAnotherThreadResumes)
{
    std::atomic<int> ticks{0};
    ZRTimer timer(3, [&] { ++ticks; });
    ASSERT_TRUE(timer.Start());
    ASSERT_TRUE(zr::test::WaitUntil([&] { return ticks >= 1; }));
    timer.Stop();
    const int stoppedAt = ticks;
    bool second = false;
    // The join makes it safe to read the plain bool afterwards.
    std::thread([&] { second = timer.Start(); }).join();
    EXPECT_TRUE(second);
    EXPECT_TRUE(zr::test::WaitUntil([&] { return ticks > stoppedAt; }));
}

// The reconnect path: a tick stops its own timer, and another thread
// starts it again while that tick is still running. The Start must not be
// lost.
TEST(ZRTimer, StartFromAnotherThreadWhileTheTickStopsItIsKept)
{
    WithWatchdog(20s, [] {
        for (int round = 0; round < 200; ++round) {
            std::mutex m;
            std::condition_variable cv;
            // The two flags force the order under test: the first tick stops the timer and waits,
            // the other thread starts it, and only then does the tick return.
            bool stopped = false, restarted = false;
            std::atomic<int> calls{0};
            ZRTimer* self = nullptr;
            ZRTimer timer(1, [&] {
                // Later ticks leave at once; going through the handshake again would stop the
                // restarted timer.
                if (++calls != 1)
                    return;
                self->Stop();
                std::unique_lock<std::mutex> lock(m);
                stopped = true;
                cv.notify_all();
                cv.wait(lock, [&] { return restarted; });
            });
            self = &timer;
            ASSERT_TRUE(timer.Start());
            std::thread other([&] {
                std::unique_lock<std::mutex> lock(m);
                cv.wait(lock, [&] { return stopped; });
                // Runs with the mutex held and the first tick still waiting, so a Start that
                // waited for that tick to end would deadlock here.
                EXPECT_TRUE(timer.Start()) << "round " << round;
                restarted = true;
                cv.notify_all();
            });
            other.join();
            // The first tick stopped the original run, so a second call shows that the other
            // thread's Start took effect.
            ASSERT_TRUE(zr::test::WaitUntil([&] { return calls >= 2; })) << "round " << round;
            timer.Stop();
        }
    });
}

TEST(ZRTimer, TenThousandStopsRacingTicksNeverHang)
{
    WithWatchdog(240s, [] {
        std::atomic<long> ticks{0};
        ZRTimer timer(1, [&] { ++ticks; });
        std::mt19937 random(20261221);
        // Varying pauses let Stop fall at different points of a tick. They average 0.75 ms, about
        // 7.5 s over 10000 rounds, far below the watchdog's 240 s.
        std::uniform_int_distribution<int> pause(0, 1500);
        for (int i = 0; i < 10000; ++i) {
            ASSERT_TRUE(timer.Start()) << "iteration " << i;
            std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
            timer.Stop();
            ASSERT_FALSE(timer.IsRunning());
        }
        EXPECT_GT(ticks, 0);
    });
}

}  // namespace
