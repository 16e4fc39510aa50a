#pragma once

#include "platform/os/display/LayoutStateFile.h"

#include <memory>
#include <string>
#include <vector>

namespace zr::os::display {

struct MonitorArea {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool primary = false;
};

// A virtual monitor on the X display, made with XRandR through the library
// calls. Two ways exist:
//  - the output way: a disconnected output named "VIRTUAL*" (intel driver
//    with VirtualHeads) or "DUMMY*" (dummy driver) with a free CRTC is
//    switched on with the primary's mode: a real monitor for Qt and window
//    managers;
//  - the logical way: the screen grows and a RandR 1.5 monitor
//    "ZR-VIRTUAL" without an output covers the new area; toolkits that list
//    outputs (Qt 5) do not see it.
// X keeps a layout after its client ends, so the layout before the change
// is written to a state file first and put back by Remove, or by
// UndoLeftover in a later process when this one died.
// Not thread-safe: one thread uses it (the virtual monitor program's).
class VirtualMonitorLayout {
public:
    // Connects to `displayName` (empty: $DISPLAY).
    explicit VirtualMonitorLayout(const std::string& displayName = "");
    ~VirtualMonitorLayout();
    VirtualMonitorLayout(const VirtualMonitorLayout&) = delete;
    VirtualMonitorLayout& operator=(const VirtualMonitorLayout&) = delete;

    bool Connected() const;
    // The active monitors (XRRGetMonitors); empty without a display.
    std::vector<MonitorArea> Monitors();

    // The output way is off when the environment has
    // "ZR_NO_VIRTUAL_OUTPUT=1" (tests use the logical way on a server that
    // has free outputs).
    bool OutputMethodAvailable();
    bool LogicalMethodAvailable();

    // Adds a monitor of the primary's size at (dx, dy) from the primary's
    // top-left corner. X has no negative positions: when the new monitor
    // would lie above or left of the screen, every CRTC moves by as much.
    bool Add(VirtualMethod method, int dx, int dy);
    // Places the virtual monitor at (dx, dy) from the primary again; nothing
    // when it is there.
    bool Move(int dx, int dy);
    // Puts the layout before Add back and forgets the state file.
    bool Remove();

    bool HasVirtual() const { return change_.method != VirtualMethod::NoMonitor; }
    const std::string& VirtualName() const { return change_.name; }
    VirtualMethod Method() const { return change_.method; }

    // Undoes what the state file names when the process that wrote it is
    // gone and the change is still on its display; the file is removed
    // either way then. True when there was nothing left or it was undone.
    static bool UndoLeftover();
    // After the connection broke (the server's client list killed it, not
    // the server's end): undoes this process's change over a new
    // connection.
    static void UndoOverNewConnection();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    LayoutChange change_;
};

}  // namespace zr::os::display
