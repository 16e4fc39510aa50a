/*
 * Collects timed button events and turns them into one gesture, judged by their number and the age
 * of the first.
 */
#include "zrktwinclient/dongle/ButtonGestures.h"

void ButtonGestures::Push(int64_t timeMs, uint32_t code) { events_.push_back({timeMs, code}); }

std::optional<ButtonGestures::Gesture> ButtonGestures::Take(int64_t nowMs)
{
    if (events_.empty())
        return std::nullopt;
    // An event with bit 3 never starts a gesture.
    if (events_.front().code & 8)
        events_.erase(events_.begin());
    if (events_.empty())
        return std::nullopt;
    const size_t n = events_.size();
    const int64_t age = nowMs - events_.front().timeMs;
    std::optional<Gesture> gesture;
    // Events at 0 and 200 make a press once nowMs reaches 500; four events taken before then make
    // a double press.
    if (n >= 2) {
        if (age >= 500)
            gesture = kPress;
        else if (n >= 4)
            gesture = kDoublePress;
    } else if (age > 1000) {
        gesture = kLongPress;
    }
    if (gesture)
        events_.clear();
    return gesture;
}
