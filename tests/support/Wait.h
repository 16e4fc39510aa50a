#pragma once

#include <chrono>
#include <functional>

namespace zr::test {

// Polls `done` until it holds or `limit` has passed; its last answer.
// For state another thread changes.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

// The same while the calling thread's Qt events run, for state that
// queued signals, timers or sockets of this thread change.
bool ProcessEventsUntil(const std::function<bool()>& done,
                        std::chrono::milliseconds limit = std::chrono::seconds(5));

// Runs the calling thread's Qt events for `duration`, for a test that
// shows that something does not happen.
void ProcessEventsFor(std::chrono::milliseconds duration);

}  // namespace zr::test
