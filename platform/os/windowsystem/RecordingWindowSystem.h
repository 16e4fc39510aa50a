#pragma once

// A window system that only records: tests set its windows and monitors
// and read back what was asked of it.
#include "platform/os/windowsystem/WindowSystem.h"

#include <mutex>
#include <utility>
#include <vector>

namespace zr::os {

class RecordingWindowSystem : public WindowSystem {
public:
    // Windows front-most first; the first one is the active one.
    void SetWindows(std::vector<WindowInfo> windows);
    void SetMonitors(std::vector<MonitorInfo> monitors);
    // Also makes Describe fail for it from now on.
    void RemoveWindow(WindowId window);

    std::vector<WindowId> BroughtToFront() const;
    std::vector<std::pair<WindowId, bool>> TopmostRequests() const;
    // Each move as the window and the frame's new top-left corner.
    std::vector<std::pair<WindowId, WindowRect>> Moves() const;

    std::vector<WindowInfo> ListWindows() override;
    bool IsWindow(WindowId window) override;
    bool Describe(WindowId window, WindowInfo* info) override;
    WindowId ActiveWindow() override;
    bool BringToFront(WindowId window) override;
    bool SetTopmost(WindowId window, bool topmost) override;
    bool MoveWindow(WindowId window, int x, int y) override;
    WindowRect DesktopBounds() override;
    std::vector<MonitorInfo> Monitors() override;

private:
    mutable std::mutex mutex_;
    std::vector<WindowInfo> windows_;
    std::vector<MonitorInfo> monitors_{{{0, 0, 1920, 1080}, true}};
    std::vector<WindowId> broughtToFront_;
    std::vector<std::pair<WindowId, bool>> topmostRequests_;
    std::vector<std::pair<WindowId, WindowRect>> moves_;
};

}  // namespace zr::os
