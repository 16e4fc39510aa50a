#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Turns the dongle's button events into gestures: 0 press, 1 double
// press, 2 long press. Times are milliseconds of a steady clock.
class ButtonGestures {
public:
    enum Gesture { kPress = 0, kDoublePress = 1, kLongPress = 2 };

    void Push(int64_t timeMs, uint32_t code);
    // The gesture the events make by `nowMs`, if any; the events it used
    // are forgotten.
    std::optional<Gesture> Take(int64_t nowMs);
    bool Empty() const { return events_.empty(); }

private:
    struct Event {
        int64_t timeMs;
        uint32_t code;
    };
    std::vector<Event> events_;
};
