#pragma once

#include "shared/NotifyWindowinfo.h"

#include <functional>
#include <vector>

// The stacking of the notification windows at the bottom right of the
// primary screen. Each window says whether it wants to be shown (Update);
// every pass gives each shown window its place, counted upward from the
// lowest (0), and hides and drops the ones that no longer want to show, so
// the ones above a window that went away move down in the same pass.
class NotifyWindowQueue {
public:
    // Called with (window type, place), place -1 meaning hide.
    using Place = std::function<void(int windowtype, int position)>;

    // A type already queued takes the new flag; else it is appended.
    void Update(bool visibel, int windowtype);
    void Pass(const Place& place);

    const std::vector<NotifyWindowinfo>& Entries() const { return entries_; }

private:
    std::vector<NotifyWindowinfo> entries_;
};
