/*
 * Plays a window system in memory: setters load the windows and monitors, queries answer from
 * them, and requests both change that state and are noted for tests to read back. The order of the
 * window list is the stacking order, so raising a window also makes it the active one. One mutex
 * guards all the lists, and the getters return copies that do not follow later changes.
 */
#include "platform/os/windowsystem/RecordingWindowSystem.h"

#include <algorithm>

namespace zr::os {

void RecordingWindowSystem::SetWindows(std::vector<WindowInfo> windows) {
    std::lock_guard<std::mutex> lock(mutex_);
    windows_ = std::move(windows);
}

void RecordingWindowSystem::SetMonitors(std::vector<MonitorInfo> monitors) {
    std::lock_guard<std::mutex> lock(mutex_);
    monitors_ = std::move(monitors);
}

// Requests already noted for the window stay in the records; an unknown id changes nothing.
void RecordingWindowSystem::RemoveWindow(WindowId window) {
    std::lock_guard<std::mutex> lock(mutex_);
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                  [&](const WindowInfo& w) { return w.id == window; }),
                   windows_.end());
}

std::vector<WindowId> RecordingWindowSystem::BroughtToFront() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return broughtToFront_;
}

std::vector<std::pair<WindowId, bool>> RecordingWindowSystem::TopmostRequests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return topmostRequests_;
}

std::vector<WindowInfo> RecordingWindowSystem::ListWindows() {
    std::lock_guard<std::mutex> lock(mutex_);
    return windows_;
}

bool RecordingWindowSystem::IsWindow(WindowId window) {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(windows_.begin(), windows_.end(),
                       [&](const WindowInfo& w) { return w.id == window; });
}

// The caller's info is left untouched when the id is not found.
bool RecordingWindowSystem::Describe(WindowId window, WindowInfo* info) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& w : windows_) {
        if (w.id == window) {
            *info = w;
            return true;
        }
    }
    return false;
}

WindowId RecordingWindowSystem::ActiveWindow() {
    std::lock_guard<std::mutex> lock(mutex_);
    return windows_.empty() ? 0 : windows_.front().id;
}

bool RecordingWindowSystem::BringToFront(WindowId window) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Noted before the lookup, so a request for a window that does not exist shows up in the
    // record even though it returns false.
    broughtToFront_.push_back(window);
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&](const WindowInfo& w) { return w.id == window; });
    if (it == windows_.end())
        return false;
    it->minimized = false;
    // Moves the window to the front and keeps the order of the rest: raising 3 in 1, 2, 3 gives 3,
    // 1, 2.
    std::rotate(windows_.begin(), it, it + 1);
    return true;
}

bool RecordingWindowSystem::SetTopmost(WindowId window, bool topmost) {
    std::lock_guard<std::mutex> lock(mutex_);
    // As with raising, the request is noted even for an unknown window.
    topmostRequests_.emplace_back(window, topmost);
    for (auto& w : windows_) {
        if (w.id == window) {
            w.topmost = topmost;
            return true;
        }
    }
    return false;
}

bool RecordingWindowSystem::MoveWindow(WindowId window, int x, int y) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& w : windows_) {
        if (w.id == window) {
            // The size is kept: (100, 100, 500, 400) moved to (0, 50) becomes (0, 50, 400, 350).
            // Unlike the other requests, a move is noted only when the window exists.
            const WindowRect moved{x, y, x + w.bounds.Width(), y + w.bounds.Height()};
            moves_.emplace_back(window, moved);
            w.bounds = moved;
            return true;
        }
    }
    return false;
}

std::vector<std::pair<WindowId, WindowRect>> RecordingWindowSystem::Moves() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return moves_;
}

WindowRect RecordingWindowSystem::DesktopBounds() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Starts from a real monitor, because an empty rectangle at the origin would pull (0, 0) into
    // the result. Areas (0, 0, 1920, 1080) and (0, -1080, 1920, 0) give (0, -1080, 1920, 1080).
    WindowRect all = monitors_.empty() ? WindowRect{} : monitors_.front().bounds;
    for (const auto& m : monitors_) {
        all.left = std::min(all.left, m.bounds.left);
        all.top = std::min(all.top, m.bounds.top);
        all.right = std::max(all.right, m.bounds.right);
        all.bottom = std::max(all.bottom, m.bounds.bottom);
    }
    return all;
}

std::vector<MonitorInfo> RecordingWindowSystem::Monitors() {
    std::lock_guard<std::mutex> lock(mutex_);
    return monitors_;
}

}  // namespace zr::os
