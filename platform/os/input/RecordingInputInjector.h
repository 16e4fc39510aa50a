#pragma once
// Records only: injects nothing; tests read back what would have been injected.

#include "platform/os/input/InputInjector.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace zr::os {

// Keeps every call as one line of text, in order, for tests:
//   "MoveTo 100 200", "MoveBy 0 -10", "Press Left", "Release Right",
//   "Wheel 120", "Key Right", "ShowCursor", "HideCursor".
// Safe to call from any thread; a test thread can wait for the lines.
class RecordingInputInjector : public InputInjector {
public:
    explicit RecordingInputInjector(ScreenSize primary = {1920, 1080});

    void MoveTo(int x, int y) override;
    void MoveBy(int dx, int dy) override;
    void PressButton(MouseButton button) override;
    void ReleaseButton(MouseButton button) override;
    void Wheel(int delta) override;
    void TapKey(InjectedKey key) override;
    void ShowCursor() override;
    void HideCursor() override;
    ScreenSize PrimaryScreenSize() override;

    std::vector<std::string> Calls() const;
    void Clear();
    // Waits until at least `count` lines were recorded; false on time-out.
    bool WaitForCalls(size_t count, std::chrono::milliseconds timeout) const;

private:
    void Record(std::string line);

    const ScreenSize primary_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> calls_;
};

}  // namespace zr::os
