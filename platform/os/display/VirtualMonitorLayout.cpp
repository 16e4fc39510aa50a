/*
 * Adds one virtual monitor to an X display through RandR and later puts the old layout back. Under
 * a server grab, Add takes a snapshot of the CRTCs, lets Arrange compute a target without negative
 * positions, writes the state file and only then has Apply send the requests; Move goes the same
 * way without a new record. Undo restores that snapshot for Remove, for a later process through
 * UndoLeftover and for the handler of a lost connection. X errors are looked at through
 * X11ErrorTrap once the requests are out. Destroying the object undoes nothing; that takes a call
 * to Remove.
 */
#include "platform/os/display/VirtualMonitorLayout.h"

#include "platform/os/windowsystem/X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace zr::os::display {

namespace {

constexpr const char* kLogicalMonitorName = "ZR-VIRTUAL";

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
};

// Holds the server so that nothing changes between reading the layout and
// setting it.
class ServerGrab {
public:
    // The server serves no other client until the ungrab, so a grabbed scope must not wait for
    // another client.
    explicit ServerGrab(Display* d) : d_(d) { XGrabServer(d_); }
    ~ServerGrab()
    {
        // Xlib only buffers the ungrab; the sync sends it at once and waits until the server has
        // taken it.
        XUngrabServer(d_);
        XSync(d_, False);
    }

private:
    Display* d_;
};

// Owns one reading of the server's CRTC, output and mode lists. `res` may be null, so each user
// tests it first; the reading does not follow later changes.
struct Resources {
    explicit Resources(Display* d, Window root) : res(XRRGetScreenResourcesCurrent(d, root)) {}
    ~Resources()
    {
        if (res)
            XRRFreeScreenResources(res);
    }
    XRRScreenResources* res;
};

bool StartsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool VirtualOutputName(const char* name)
{
    return StartsWith(name, "VIRTUAL") || StartsWith(name, "DUMMY");
}

const XRRModeInfo* FindMode(XRRScreenResources* res, RRMode mode)
{
    for (int i = 0; i < res->nmode; ++i)
        if (res->modes[i].id == mode)
            return &res->modes[i];
    return nullptr;
}

bool HasCrtc(XRRScreenResources* res, RRCrtc crtc)
{
    return std::find(res->crtcs, res->crtcs + res->ncrtc, crtc) != res->crtcs + res->ncrtc;
}

bool HasOutput(XRRScreenResources* res, RROutput output)
{
    return std::find(res->outputs, res->outputs + res->noutput, output) != res->outputs + res->noutput;
}

// The windows a person placed: the window manager's clients, or without
// one the root's mapped children that are not override-redirect (menus
// and tips place themselves).
std::vector<Window> PlacedWindows(Display* d, Window root)
{
    std::vector<Window> windows;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom clientList = XInternAtom(d, "_NET_CLIENT_LIST", False);
    if (XGetWindowProperty(d, root, clientList, 0, 65536, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32 && count > 0) {
        // Format 32 arrives as an array of unsigned long, 8 bytes each on 64-bit Linux, so it is
        // read as that type and not as uint32_t.
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        windows.assign(ids, ids + count);
    }
    if (data)
        XFree(data);
    if (!windows.empty())
        return windows;
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, root, &rootReturn, &parent, &children, &n) && children) {
        for (unsigned int i = 0; i < n; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable &&
                !attributes.override_redirect)
                windows.push_back(children[i]);
        }
        XFree(children);
    }
    return windows;
}

// The four values are left, right, top and bottom. The result is empty when the window has no such
// property, which MoveWindowsAlong takes as no frame.
std::vector<unsigned long> FrameExtents(Display* d, Window w)
{
    std::vector<unsigned long> extents;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 4) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        extents.assign(values, values + 4);
    }
    if (data)
        XFree(data);
    return extents;
}

// X leaves windows at their root positions when the CRTCs move under them:
// when every monitor moves by (dx, dy) the windows move along, so each
// physical monitor keeps showing what it showed. Moving back clamps at the
// top and left edges, which brings windows off the virtual monitor onto
// the primary one. A window manager reads a client's requested position
// by the client's gravity: the client's own corner for static gravity
// (Qt's), else the frame's.
void MoveWindowsAlong(Display* d, Window root, int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    // Windows can vanish between the listing and the calls below, which then raise X errors.
    zr::os::X11ErrorTrap trap(d);
    for (Window w : PlacedWindows(d, root)) {
        int x = 0, y = 0;
        Window child = 0;
        if (!XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child))
            continue;
        const auto extents = FrameExtents(d, w);
        const int left = extents.empty() ? 0 : int(extents[0]);
        const int top = extents.empty() ? 0 : int(extents[2]);
        XSizeHints hints{};
        long supplied = 0;
        const bool staticGravity = XGetWMNormalHints(d, w, &hints, &supplied) &&
                                   (hints.flags & PWinGravity) && hints.win_gravity == StaticGravity;
        // x and y are the client's root position, so subtracting the extents gives the frame's
        // corner. With extents 5 and 30, a client at (105, 1130) has its frame at (100, 1100); dy
        // = -1080 moves the frame to (100, 20), asked for as (105, 50) with static gravity. A
        // frame at y 500 would come to -580 and stops at 0.
        const int frameX = std::max(0, x - left + dx);
        const int frameY = std::max(0, y - top + dy);
        if (staticGravity)
            XMoveWindow(d, w, frameX + left, frameY + top);
        else
            XMoveWindow(d, w, frameX, frameY);
    }
    XSync(d, False);
}

// Xlib calls this when the connection breaks and ends the process after
// it: the server may still run (its client list killed this connection),
// so the layout is put back over a new connection first.
int ConnectionLost(Display*)
{
    // The old connection is dead, so nothing may go through it; the state file tells the new one
    // what to undo.
    VirtualMonitorLayout::UndoOverNewConnection();
    // Leaves without running static destructors or exit handlers, which could still use the dead
    // connection.
    _exit(0);
}

}  // namespace

struct VirtualMonitorLayout::Impl {
    Display* display = nullptr;
    Window root = 0;
    std::string name;

    ~Impl()
    {
        if (display)
            XCloseDisplay(display);
    }

    // Keeps the Display's screen figures (size in millimetres) current.
    void TakeEvents()
    {
        // The sync brings in the events of requests already sent, so that a screen change made
        // just before is counted in the figures.
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            XRRUpdateConfiguration(&event);
        }
    }

    // Pixel size comes from the server itself, millimetres from Xlib's own copy, hence TakeEvents
    // first. CRTCs that are off are listed too, with mode 0: Apply needs them to switch off what
    // was added later.
    ScreenLayout Snapshot(XRRScreenResources* res)
    {
        TakeEvents();
        ScreenLayout layout;
        Window r = 0;
        int x = 0, y = 0;
        unsigned int w = 0, h = 0, border = 0, depth = 0;
        XGetGeometry(display, root, &r, &x, &y, &w, &h, &border, &depth);
        layout.width = int(w);
        layout.height = int(h);
        const int screen = DefaultScreen(display);
        layout.mmWidth = DisplayWidthMM(display, screen);
        layout.mmHeight = DisplayHeightMM(display, screen);
        for (int i = 0; i < res->ncrtc; ++i) {
            XRRCrtcInfo* info = XRRGetCrtcInfo(display, res, res->crtcs[i]);
            if (!info)
                continue;
            CrtcConfig crtc;
            crtc.crtc = res->crtcs[i];
            crtc.mode = info->mode;
            crtc.x = info->x;
            crtc.y = info->y;
            crtc.width = int(info->width);
            crtc.height = int(info->height);
            crtc.rotation = info->rotation;
            crtc.outputs.assign(info->outputs, info->outputs + info->noutput);
            XRRFreeCrtcInfo(info);
            layout.crtcs.push_back(crtc);
        }
        return layout;
    }

    // With 1920 pixels over 508 mm, 3840 pixels give 1016 mm. Without figures the 96 dpi rule
    // gives 1920 * 25.4 / 96 = 508. Adding 0.5 rounds to the nearest whole millimetre.
    void MillimetresFor(const ScreenLayout& current, int width, int height, int* mmWidth,
                        int* mmHeight)
    {
        // Keep the pixel density; 96 dpi when the server does not say.
        if (current.mmWidth > 0 && current.width > 0)
            *mmWidth = int(double(width) * current.mmWidth / current.width + 0.5);
        else
            *mmWidth = int(width * 25.4 / 96 + 0.5);
        if (current.mmHeight > 0 && current.height > 0)
            *mmHeight = int(double(height) * current.mmHeight / current.height + 0.5);
        else
            *mmHeight = int(height * 25.4 / 96 + 0.5);
    }

    // If either millimetre value is missing, both are computed from `current`. True says only that
    // the request was sent; a refusal arrives as an X error, for the caller's trap to report.
    bool SetScreenSize(const ScreenLayout& current, int width, int height, int mmWidth = 0,
                       int mmHeight = 0)
    {
        if (mmWidth <= 0 || mmHeight <= 0)
            MillimetresFor(current, width, height, &mmWidth, &mmHeight);
        XRRSetScreenSize(display, root, width, height, mmWidth, mmHeight);
        return true;
    }

    // Sets every CRTC of `target` that differs from now, and the screen
    // size, in an order the server accepts: CRTCs that go off first, the
    // screen grown, the CRTCs set, the screen cut to its final size (every
    // CRTC then lies inside it).
    bool Apply(const ScreenLayout& target, bool exactMillimetres)
    {
        Resources fresh(display, root);
        if (!fresh.res)
            return false;
        const ScreenLayout current = Snapshot(fresh.res);
        auto currentOf = [&](unsigned long crtc) -> const CrtcConfig* {
            for (const CrtcConfig& c : current.crtcs)
                if (c.crtc == crtc)
                    return &c;
            return nullptr;
        };
        // An active CRTC must lie inside the screen, so those that end up off are switched off
        // before the size or the others change.
        for (const CrtcConfig& t : target.crtcs) {
            const CrtcConfig* now = currentOf(t.crtc);
            if (now && t.mode == 0 && now->mode != 0)
                XRRSetCrtcConfig(display, fresh.res, t.crtc, CurrentTime, 0, 0, None, RR_Rotate_0,
                                 nullptr, 0);
        }
        // The larger of old and new holds both layouts at once. Going from 1920x1080 to 1920x2160
        // grows the screen here and needs no cut later; on the way back nothing grows here and the
        // cut to 1080 comes last.
        const int growWidth = std::max(current.width, target.width);
        const int growHeight = std::max(current.height, target.height);
        if (growWidth != current.width || growHeight != current.height)
            SetScreenSize(current, growWidth, growHeight);
        for (const CrtcConfig& t : target.crtcs) {
            const CrtcConfig* now = currentOf(t.crtc);
            // Equality leaves width and height out because they follow from mode and rotation.
            // CRTCs with mode 0 were dealt with above.
            if (!now || *now == t || t.mode == 0)
                continue;
            std::vector<RROutput> outputs(t.outputs.begin(), t.outputs.end());
            XRRSetCrtcConfig(display, fresh.res, t.crtc, CurrentTime, t.x, t.y, t.mode,
                             Rotation(t.rotation), outputs.data(), int(outputs.size()));
        }
        // Compared with the grown size, which is what the screen has by now. With exactMillimetres
        // a differing physical size is put back even when the pixels already match.
        if (target.width != growWidth || target.height != growHeight ||
            (exactMillimetres &&
             (target.mmWidth != current.mmWidth || target.mmHeight != current.mmHeight)))
            SetScreenSize(current, target.width, target.height,
                          exactMillimetres ? target.mmWidth : 0, exactMillimetres ? target.mmHeight : 0);
        return true;
    }

    bool PrimaryArea(XRRScreenResources* res, Rect* area, RRCrtc* crtc, RRMode* mode,
                     MonitorArea* monitor)
    {
        RROutput primary = XRRGetOutputPrimary(display, root);
        // The first pass looks only at the primary output; the second takes the first output with
        // an active CRTC, for displays where no primary is set or it is off.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < res->noutput; ++i) {
                if (pass == 0 && res->outputs[i] != primary)
                    continue;
                XRROutputInfo* info = XRRGetOutputInfo(display, res, res->outputs[i]);
                if (!info)
                    continue;
                const RRCrtc c = info->crtc;
                XRRFreeOutputInfo(info);
                if (!c)
                    continue;
                XRRCrtcInfo* ci = XRRGetCrtcInfo(display, res, c);
                if (!ci)
                    continue;
                const bool on = ci->mode != None;
                *area = {ci->x, ci->y, int(ci->width), int(ci->height)};
                if (crtc)
                    *crtc = c;
                if (mode)
                    *mode = ci->mode;
                XRRFreeCrtcInfo(ci);
                if (on) {
                    if (monitor)
                        FillMonitor(*area, monitor);
                    return true;
                }
            }
        }
        return false;
    }

    // Finds the RandR monitor by its exact rectangle. Without a match only the rectangle is filled
    // in, and the name and primary flag stay as the caller had them.
    void FillMonitor(const Rect& area, MonitorArea* monitor)
    {
        for (const MonitorArea& m : ListMonitors())
            if (m.x == area.x && m.y == area.y && m.width == area.width && m.height == area.height) {
                *monitor = m;
                return;
            }
        monitor->x = area.x;
        monitor->y = area.y;
        monitor->width = area.width;
        monitor->height = area.height;
    }

    std::vector<MonitorArea> ListMonitors(int* mmWidth = nullptr, int* mmHeight = nullptr,
                                          const char* nameWanted = nullptr)
    {
        std::vector<MonitorArea> monitors;
        int count = 0;
        XRRMonitorInfo* list = XRRGetMonitors(display, root, True, &count);
        if (!list)
            return monitors;
        for (int i = 0; i < count; ++i) {
            MonitorArea m;
            if (char* atomName = XGetAtomName(display, list[i].name)) {
                m.name = atomName;
                XFree(atomName);
            }
            m.x = list[i].x;
            m.y = list[i].y;
            m.width = list[i].width;
            m.height = list[i].height;
            m.primary = list[i].primary != 0;
            // The millimetres are given out only for the wanted name; without a match the caller's
            // values stay untouched.
            if (nameWanted && m.name == nameWanted) {
                if (mmWidth)
                    *mmWidth = list[i].mwidth;
                if (mmHeight)
                    *mmHeight = list[i].mheight;
            }
            monitors.push_back(m);
        }
        XRRFreeMonitors(list);
        return monitors;
    }

    bool PrimaryMonitor(MonitorArea* primary, int* mmWidth, int* mmHeight)
    {
        int count = 0;
        XRRMonitorInfo* list = XRRGetMonitors(display, root, True, &count);
        if (!list)
            return false;
        int chosen = -1;
        // A monitor flagged primary wins; otherwise the first one that has outputs. The logical
        // virtual monitor is made with no outputs and not primary, so it is not picked as its own
        // reference.
        for (int i = 0; i < count && chosen < 0; ++i)
            if (list[i].primary)
                chosen = i;
        for (int i = 0; i < count && chosen < 0; ++i)
            if (list[i].noutput > 0)
                chosen = i;
        if (chosen >= 0) {
            primary->x = list[chosen].x;
            primary->y = list[chosen].y;
            primary->width = list[chosen].width;
            primary->height = list[chosen].height;
            primary->primary = true;
            *mmWidth = list[chosen].mwidth;
            *mmHeight = list[chosen].mheight;
        }
        XRRFreeMonitors(list);
        return chosen >= 0;
    }

    // A free output of the right name and a CRTC it can use.
    bool FindFreeOutput(XRRScreenResources* res, RROutput* output, RRCrtc* crtc, std::string* name)
    {
        for (int i = 0; i < res->noutput; ++i) {
            XRROutputInfo* info = XRRGetOutputInfo(display, res, res->outputs[i]);
            if (!info)
                continue;
            bool found = false;
            // An output of unknown connection state qualifies too. One that has a CRTC is already
            // in use, which also rules out our own once it is on.
            if (VirtualOutputName(info->name) && info->connection != RR_Connected &&
                info->crtc == None) {
                for (int c = 0; c < info->ncrtc && !found; ++c) {
                    XRRCrtcInfo* ci = XRRGetCrtcInfo(display, res, info->crtcs[c]);
                    // The CRTC must be idle as well: taking one in use would change what another
                    // output shows.
                    if (ci && ci->mode == None && ci->noutput == 0) {
                        *output = res->outputs[i];
                        *crtc = info->crtcs[c];
                        *name = info->name;
                        found = true;
                    }
                    if (ci)
                        XRRFreeCrtcInfo(ci);
                }
            }
            XRRFreeOutputInfo(info);
            if (found)
                return true;
        }
        return false;
    }

    bool RandR15()
    {
        int major = 0, minor = 0;
        return XRRQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 5));
    }

    // The layout with every active CRTC as now and `virtualArea` added:
    // all of it moved so that nothing lies left of or above (0, 0).
    // `virtualCrtc` (0 for the logical way) gets the virtual area.
    ScreenLayout Arrange(const ScreenLayout& current, Rect* virtualArea, unsigned long virtualCrtc,
                         int* movedX = nullptr, int* movedY = nullptr)
    {
        // With a 1920x1080 primary at (0, 0) and the virtual area at (0, -1080), top is -1080 and
        // shiftY 1080: the virtual area ends at (0, 0), the primary at (0, 1080) and the screen at
        // 1920x2160. `virtualArea` comes in relative to the current layout and goes out in final
        // positions.
        int shiftX = 0, shiftY = 0;
        int left = virtualArea->x, top = virtualArea->y;
        // The virtual CRTC's old position is left out, or a monitor being moved would still count
        // where it stood.
        for (const CrtcConfig& c : current.crtcs)
            if (c.mode != 0 && c.crtc != virtualCrtc) {
                left = std::min(left, c.x);
                top = std::min(top, c.y);
            }
        if (left < 0)
            shiftX = -left;
        if (top < 0)
            shiftY = -top;
        ScreenLayout target = current;
        virtualArea->x += shiftX;
        virtualArea->y += shiftY;
        int right = virtualArea->Right(), bottom = virtualArea->Bottom();
        for (CrtcConfig& c : target.crtcs) {
            if (c.crtc == virtualCrtc && virtualCrtc != 0) {
                c.x = virtualArea->x;
                c.y = virtualArea->y;
            } else if (c.mode != 0) {
                c.x += shiftX;
                c.y += shiftY;
                right = std::max(right, c.x + c.width);
                bottom = std::max(bottom, c.y + c.height);
            }
        }
        // Never less than the shifted old size, so room the screen already had beyond its monitors
        // is kept.
        target.width = std::max(current.width + shiftX, right);
        target.height = std::max(current.height + shiftY, bottom);
        if (movedX)
            *movedX = shiftX;
        if (movedY)
            *movedY = shiftY;
        return target;
    }

    bool FitsScreen(const ScreenLayout& target)
    {
        int minW = 0, minH = 0, maxW = 0, maxH = 0;
        if (!XRRGetScreenSizeRange(display, root, &minW, &minH, &maxW, &maxH))
            return false;
        // Only the maximum matters, as Arrange never makes the screen smaller than it is.
        return target.width <= maxW && target.height <= maxH;
    }

    // Setting a monitor under a name that exists replaces the old one, which is how Move changes
    // its place. It gets no outputs and is not automatic, so its rectangle is the one given here
    // and does not follow a CRTC.
    void SetLogicalMonitor(const Rect& area, int mmWidth, int mmHeight)
    {
        XRRMonitorInfo* monitor = XRRAllocateMonitor(display, 0);
        if (!monitor)
            return;
        monitor->name = XInternAtom(display, kLogicalMonitorName, False);
        monitor->primary = False;
        monitor->automatic = False;
        monitor->x = area.x;
        monitor->y = area.y;
        monitor->width = area.width;
        monitor->height = area.height;
        monitor->mwidth = mmWidth;
        monitor->mheight = mmHeight;
        XRRSetMonitor(display, root, monitor);
        XRRFreeMonitors(monitor);
    }

    bool LogicalMonitorPresent()
    {
        for (const MonitorArea& m : ListMonitors())
            if (m.name == kLogicalMonitorName)
                return true;
        return false;
    }

    // Puts `change.before` back: the virtual monitor gone, the CRTCs and
    // the screen size as they were. Only what still exists is touched.
    bool Undo(const LayoutChange& change)
    {
        X11ErrorTrap trap(display);
        {
            // The windows first, while the screen still holds them all: a
            // window manager would push a window outside a smaller screen
            // back in on its own.
            Resources res(display, root);
            if (!res.res)
                return false;
            int movedX = 0, movedY = 0;
            MovedSince(change, res.res, &movedX, &movedY);
            MoveWindowsAlong(display, root, -movedX, -movedY);
        }
        {
            // The lists are read anew under the grab, since the layout could change while the
            // windows were moved.
            ServerGrab grab(display);
            Resources res(display, root);
            if (!res.res)
                return false;
            if (change.method == VirtualMethod::Logical)
                XRRDeleteMonitor(display, root, XInternAtom(display, kLogicalMonitorName, False));
            ScreenLayout before = change.before;
            // A vanished CRTC, mode or output id would make the server refuse the request with an
            // error, so such entries are dropped and the rest still go back.
            before.crtcs.erase(std::remove_if(before.crtcs.begin(), before.crtcs.end(),
                                              [&](const CrtcConfig& c) {
                                                  if (!HasCrtc(res.res, c.crtc))
                                                      return true;
                                                  if (c.mode != 0 && !FindMode(res.res, c.mode))
                                                      return true;
                                                  return std::any_of(
                                                      c.outputs.begin(), c.outputs.end(),
                                                      [&](unsigned long o) { return !HasOutput(res.res, o); });
                                              }),
                               before.crtcs.end());
            // For the output method, the virtual output's CRTC has mode 0 in `before`, so this
            // switches it off.
            Apply(before, true);
            // Comes after Apply, when the output no longer shows the mode. A mode the output had
            // from the start has addedMode false and stays.
            if (change.method == VirtualMethod::Output && change.addedMode &&
                HasOutput(res.res, change.output) && FindMode(res.res, change.mode))
                XRRDeleteOutputMode(display, change.output, change.mode);
        }
        return trap.ErrorCode() == 0;
    }

    // How far the monitors that were there before the change have moved.
    void MovedSince(const LayoutChange& change, XRRScreenResources* res, int* dx, int* dy)
    {
        // Arrange shifts the active CRTCs by the same amount, so the first one still on is enough.
        // Recorded at y 0 and now at 1080 it gives dy 1080, and Undo moves the windows by -1080.
        // With none still on the distance is 0.
        for (const CrtcConfig& before : change.before.crtcs) {
            if (before.mode == 0 || !HasCrtc(res, before.crtc))
                continue;
            XRRCrtcInfo* now = XRRGetCrtcInfo(display, res, before.crtc);
            if (!now)
                continue;
            const bool on = now->mode != None;
            *dx = now->x - before.x;
            *dy = now->y - before.y;
            XRRFreeCrtcInfo(now);
            if (on)
                return;
        }
        *dx = *dy = 0;
    }

    // Whether the change a state file names is still on this display.
    bool StillThere(const LayoutChange& change)
    {
        if (change.method == VirtualMethod::Logical)
            return LogicalMonitorPresent();
        Resources res(display, root);
        if (!res.res || !HasOutput(res.res, change.output))
            return false;
        XRROutputInfo* info = XRRGetOutputInfo(display, res.res, change.output);
        // The name is compared too, because ids belong to one run of the server and may mean
        // another output after a restart.
        const bool on = info && info->crtc != None && change.name == info->name;
        if (info)
            XRRFreeOutputInfo(info);
        return on;
    }
};

VirtualMonitorLayout::VirtualMonitorLayout(const std::string& displayName) : impl_(new Impl)
{
    // Null makes Xlib use the DISPLAY variable. On failure the object still exists, and
    // Connected() tells that it has no display.
    impl_->display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!impl_->display)
        return;
    // The name as Xlib resolved it goes into the state file, so a later connection reaches the
    // same display even when none was given.
    impl_->name = DisplayString(impl_->display);
    impl_->root = DefaultRootWindow(impl_->display);
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(impl_->display, &eventBase, &errorBase)) {
        XCloseDisplay(impl_->display);
        impl_->display = nullptr;
        return;
    }
    // Without these events TakeEvents has nothing to feed Xlib, and the millimetre figures go
    // stale.
    XRRSelectInput(impl_->display, impl_->root, RRScreenChangeNotifyMask);
    // Xlib has one such handler for the whole process, so it also acts for connections opened
    // elsewhere.
    XSetIOErrorHandler(&ConnectionLost);
}

VirtualMonitorLayout::~VirtualMonitorLayout() = default;

bool VirtualMonitorLayout::Connected() const { return impl_->display != nullptr; }

std::vector<MonitorArea> VirtualMonitorLayout::Monitors()
{
    if (!Connected())
        return {};
    X11ErrorTrap trap(impl_->display);
    return impl_->ListMonitors();
}

bool VirtualMonitorLayout::OutputMethodAvailable()
{
    if (!Connected())
        return false;
    const char* off = std::getenv("ZR_NO_VIRTUAL_OUTPUT");
    if (off && std::strcmp(off, "1") == 0)
        return false;
    X11ErrorTrap trap(impl_->display);
    Resources res(impl_->display, impl_->root);
    if (!res.res)
        return false;
    RROutput output = 0;
    RRCrtc crtc = 0;
    std::string name;
    Rect primary;
    // Add needs both: an active monitor to take the mode from and a free output to show it. Once
    // the virtual output is on, this is false unless another one is free.
    return impl_->PrimaryArea(res.res, &primary, nullptr, nullptr, nullptr) &&
           impl_->FindFreeOutput(res.res, &output, &crtc, &name);
}

bool VirtualMonitorLayout::LogicalMethodAvailable()
{
    if (!Connected() || !impl_->RandR15())
        return false;
    X11ErrorTrap trap(impl_->display);
    MonitorArea primary;
    int mmW = 0, mmH = 0;
    if (!impl_->PrimaryMonitor(&primary, &mmW, &mmH))
        return false;
    Resources res(impl_->display, impl_->root);
    if (!res.res)
        return false;
    // A dry run of the place right above the primary: only copies are arranged and no layout
    // request is sent. A 1080 high primary alone on a screen of its size needs a maximum height of
    // at least 2160.
    Rect area{primary.x, primary.y - primary.height, primary.width, primary.height};
    return impl_->FitsScreen(impl_->Arrange(impl_->Snapshot(res.res), &area, 0));
}

bool VirtualMonitorLayout::Add(VirtualMethod method, int dx, int dy)
{
    if (!Connected() || HasVirtual() || method == VirtualMethod::NoMonitor)
        return false;
    Display* d = impl_->display;
    X11ErrorTrap trap(d);
    LayoutChange change;
    change.pid = int(getpid());
    change.display = impl_->name;
    change.method = method;
    int movedX = 0, movedY = 0;
    {
        ServerGrab grab(d);
        Resources res(d, impl_->root);
        if (!res.res)
            return false;
        // Taken before the first request: this is the layout that an undo returns to.
        change.before = impl_->Snapshot(res.res);
        Rect primary;
        RRMode primaryMode = 0;
        MonitorArea primaryMonitor;
        int mmW = 0, mmH = 0;
        if (method == VirtualMethod::Output) {
            RROutput output = 0;
            RRCrtc crtc = 0;
            if (!impl_->PrimaryArea(res.res, &primary, nullptr, &primaryMode, nullptr) ||
                !impl_->FindFreeOutput(res.res, &output, &crtc, &change.name))
                return false;
            const XRRModeInfo* mode = FindMode(res.res, primaryMode);
            if (!mode)
                return false;
            change.output = output;
            XRROutputInfo* info = XRRGetOutputInfo(d, res.res, output);
            const bool hasMode = info && std::find(info->modes, info->modes + info->nmode, primaryMode) !=
                                             info->modes + info->nmode;
            if (info)
                XRRFreeOutputInfo(info);
            change.mode = primaryMode;
            change.addedMode = !hasMode;
            // The mode's own size is used because the new CRTC is not rotated: a primary turned to
            // 1080x1920 still has a 1920x1080 mode, and that is what the virtual output shows.
            Rect area{primary.x + dx, primary.y + dy, int(mode->width), int(mode->height)};
            ScreenLayout target = impl_->Arrange(change.before, &area, crtc, &movedX, &movedY);
            for (CrtcConfig& c : target.crtcs)
                if (c.crtc == crtc) {
                    c.mode = primaryMode;
                    c.rotation = RR_Rotate_0;
                    c.width = area.width;
                    c.height = area.height;
                    c.outputs = {output};
                }
            // The record is on disk before the server is touched, so the change can still be
            // undone if the process dies at a later step. If it cannot be written, nothing is
            // changed.
            if (!impl_->FitsScreen(target) || !WriteLayoutStateFile(change))
                return false;
            // Set before the requests, so Remove has the full record if one of them fails.
            change_ = change;
            // The output must have the mode in its list before a CRTC may show it there.
            if (change.addedMode)
                XRRAddOutputMode(d, output, primaryMode);
            impl_->Apply(target, false);
        } else {
            if (!impl_->RandR15() || !impl_->PrimaryMonitor(&primaryMonitor, &mmW, &mmH))
                return false;
            change.name = kLogicalMonitorName;
            Rect area{primaryMonitor.x + dx, primaryMonitor.y + dy, primaryMonitor.width,
                      primaryMonitor.height};
            const ScreenLayout target = impl_->Arrange(change.before, &area, 0, &movedX, &movedY);
            if (!impl_->FitsScreen(target) || !WriteLayoutStateFile(change))
                return false;
            change_ = change;
            impl_->Apply(target, false);
            // Comes once the screen has been grown to hold the area. The monitor takes the
            // primary's physical size because it has the same pixel size.
            impl_->SetLogicalMonitor(area, mmW, mmH);
        }
    }
    // Some requests may have taken effect before the failing one, so the whole change is undone.
    if (trap.ErrorCode() != 0) {
        Remove();
        return false;
    }
    // Done after the grab has ended: a window manager that handles these moves itself could not
    // act while the server is held.
    MoveWindowsAlong(impl_->display, impl_->root, movedX, movedY);
    return true;
}

bool VirtualMonitorLayout::Move(int dx, int dy)
{
    if (!Connected() || !HasVirtual())
        return false;
    Display* d = impl_->display;
    X11ErrorTrap trap(d);
    int movedX = 0, movedY = 0;
    {
        ServerGrab grab(d);
        Resources res(d, impl_->root);
        if (!res.res)
            return false;
        // Serves only to compute the new target. The state file is not rewritten, as its `before`
        // is still the layout without the virtual monitor.
        const ScreenLayout current = impl_->Snapshot(res.res);
        Rect primary;
        if (change_.method == VirtualMethod::Output) {
            if (!impl_->PrimaryArea(res.res, &primary, nullptr, nullptr, nullptr))
                return false;
            RRCrtc crtc = 0;
            for (const CrtcConfig& c : current.crtcs)
                if (std::find(c.outputs.begin(), c.outputs.end(), change_.output) != c.outputs.end())
                    crtc = c.crtc;
            if (!crtc)
                return false;
            Rect area;
            for (const CrtcConfig& c : current.crtcs)
                if (c.crtc == crtc)
                    area = {c.x, c.y, c.width, c.height};
            if (area.x == primary.x + dx && area.y == primary.y + dy)
                return true;
            area.x = primary.x + dx;
            area.y = primary.y + dy;
            // The primary's position already includes earlier shifts. If Add put it at (0, 1080)
            // with 1920x1080 pixels, a move to (1920, 0) places a virtual monitor of that size at
            // (1920, 1080) with no new shift, and the screen widens to 3840.
            const ScreenLayout target = impl_->Arrange(current, &area, crtc, &movedX, &movedY);
            if (!impl_->FitsScreen(target))
                return false;
            impl_->Apply(target, false);
        } else {
            MonitorArea primaryMonitor;
            int mmW = 0, mmH = 0, virtualMmW = 0, virtualMmH = 0;
            if (!impl_->PrimaryMonitor(&primaryMonitor, &mmW, &mmH))
                return false;
            Rect area;
            bool found = false;
            for (const MonitorArea& m : impl_->ListMonitors(&virtualMmW, &virtualMmH, kLogicalMonitorName))
                if (m.name == kLogicalMonitorName) {
                    area = {m.x, m.y, m.width, m.height};
                    found = true;
                }
            if (!found)
                return false;
            if (area.x == primaryMonitor.x + dx && area.y == primaryMonitor.y + dy)
                return true;
            area.x = primaryMonitor.x + dx;
            area.y = primaryMonitor.y + dy;
            const ScreenLayout target = impl_->Arrange(current, &area, 0, &movedX, &movedY);
            if (!impl_->FitsScreen(target))
                return false;
            impl_->Apply(target, false);
            impl_->SetLogicalMonitor(area, virtualMmW, virtualMmH);
        }
    }
    // Unlike Add this undoes nothing; the change stays recorded and Remove can still put the old
    // layout back.
    if (trap.ErrorCode() != 0)
        return false;
    MoveWindowsAlong(impl_->display, impl_->root, movedX, movedY);
    return true;
}

bool VirtualMonitorLayout::Remove()
{
    if (!HasVirtual())
        return true;
    // The record and the file are dropped even when the undo reports errors, so there is no second
    // try.
    const bool undone = Connected() && impl_->Undo(change_);
    change_ = LayoutChange();
    RemoveLayoutStateFile();
    return undone;
}

namespace {

bool ProcessRuns(int pid)
{
    // Signal 0 only tests for the process. EPERM means it exists but may not be signalled by this
    // user; ids of 0 and below address groups of processes and are refused first.
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace

bool VirtualMonitorLayout::UndoLeftover()
{
    LayoutChange change;
    if (!ReadLayoutStateFile(&change)) {
        // No usable record means nothing to undo; a damaged file goes too, so it is not met again.
        RemoveLayoutStateFile();
        return true;
    }
    // Another process that still runs keeps its monitor. Our own pid does not block, since the
    // number may be reused from a process that died.
    if (change.pid != int(getpid()) && ProcessRuns(change.pid))
        return false;
    VirtualMonitorLayout layout(change.display);
    bool undone = true;
    // After a server restart the monitor is already gone and only the file has to go.
    if (layout.Connected() && layout.impl_->StillThere(change))
        undone = layout.impl_->Undo(change);
    RemoveLayoutStateFile();
    return undone;
}

void VirtualMonitorLayout::UndoOverNewConnection()
{
    LayoutChange change;
    // The record of another process is left to that process or to UndoLeftover.
    if (!ReadLayoutStateFile(&change) || change.pid != int(getpid()))
        return;
    VirtualMonitorLayout layout(change.display);
    if (layout.Connected() && layout.impl_->StillThere(change))
        layout.impl_->Undo(change);
    RemoveLayoutStateFile();
}

}  // namespace zr::os::display
