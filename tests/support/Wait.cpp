/*
 * Polls a condition about every 5 ms up to a deadline, with or without running Qt events in
 * between.
 */
#include "tests/support/Wait.h"

#include <QCoreApplication>

#include <thread>

namespace zr::test {

using Clock = std::chrono::steady_clock;

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One more check catches a change during the last sleep, and gives a limit of 0 one real
    // answer.
    return done();
}

bool ProcessEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        // Events run before the check, so their effects count in this round.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

void ProcessEventsFor(std::chrono::milliseconds duration)
{
    (void)ProcessEventsUntil([] { return false; }, duration);
}

}  // namespace zr::test
