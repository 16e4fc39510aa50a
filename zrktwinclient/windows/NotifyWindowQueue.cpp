/*
 * Keeps one entry per window type in order of first arrival and turns that order into places.
 * Update records what a window wants; nothing moves until Pass walks the entries and reports
 * through the callback.
 */
#include "zrktwinclient/windows/NotifyWindowQueue.h"

namespace {

bool IsStackedType(int windowtype)
{
    return windowtype == NotifyWindowinfo::DeviceManager || windowtype == NotifyWindowinfo::PhotoWindow ||
           windowtype == NotifyWindowinfo::DocumentWindow;
}

}  // namespace

void NotifyWindowQueue::Update(bool visibel, int windowtype)
{
    bool found = false;
    for (NotifyWindowinfo& entry : entries_) {
        if (entry.windowtype == windowtype) {
            entry.visibel = visibel;
            found = true;
        }
    }
    if (!found)
        entries_.push_back(NotifyWindowinfo{visibel, windowtype});
}

void NotifyWindowQueue::Pass(const Place& place)
{
    size_t i = 0;
    while (i < entries_.size()) {
        const NotifyWindowinfo entry = entries_[i];
        if (!entry.visibel) {
            if (IsStackedType(entry.windowtype))
                place(entry.windowtype, -1);
            // The index stays put, since the next entry slides into it: with a hidden entry at 0
            // and a shown one at 1, the shown one is placed at 0.
            entries_.erase(entries_.begin() + static_cast<long>(i));
            continue;
        }
        // A shown entry of an unknown type keeps its place in the queue
        // but is not placed.
        if (IsStackedType(entry.windowtype))
            place(entry.windowtype, static_cast<int>(i));
        ++i;
    }
}
