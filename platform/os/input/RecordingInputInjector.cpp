#include "platform/os/input/RecordingInputInjector.h"

namespace zr::os {

namespace {

const char* ButtonName(MouseButton button) { return button == MouseButton::Left ? "Left" : "Right"; }

const char* KeyName(InjectedKey key)
{
    switch (key) {
    case InjectedKey::Escape:
        return "Escape";
    case InjectedKey::Left:
        return "Left";
    case InjectedKey::Right:
        return "Right";
    }
    return "?";
}

}  // namespace

RecordingInputInjector::RecordingInputInjector(ScreenSize primary) : primary_(primary) {}

void RecordingInputInjector::MoveTo(int x, int y)
{
    Record("MoveTo " + std::to_string(x) + " " + std::to_string(y));
}

void RecordingInputInjector::MoveBy(int dx, int dy)
{
    Record("MoveBy " + std::to_string(dx) + " " + std::to_string(dy));
}

void RecordingInputInjector::PressButton(MouseButton button)
{
    Record(std::string("Press ") + ButtonName(button));
}

void RecordingInputInjector::ReleaseButton(MouseButton button)
{
    Record(std::string("Release ") + ButtonName(button));
}

void RecordingInputInjector::Wheel(int delta) { Record("Wheel " + std::to_string(delta)); }

void RecordingInputInjector::TapKey(InjectedKey key) { Record(std::string("Key ") + KeyName(key)); }

void RecordingInputInjector::ShowCursor() { Record("ShowCursor"); }

void RecordingInputInjector::HideCursor() { Record("HideCursor"); }

ScreenSize RecordingInputInjector::PrimaryScreenSize() { return primary_; }

std::vector<std::string> RecordingInputInjector::Calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

void RecordingInputInjector::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

bool RecordingInputInjector::WaitForCalls(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return calls_.size() >= count; });
}

void RecordingInputInjector::Record(std::string line)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(std::move(line));
    }
    changed_.notify_all();
}

}  // namespace zr::os
