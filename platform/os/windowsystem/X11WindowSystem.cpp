/*
 * Lists, describes and controls other programs' windows over one X connection, using the window
 * manager's root window properties and messages where it offers them and plain Xlib requests where
 * it does not. Each query reads from the server again, as windows, monitors and the window manager
 * can change at any time. Public methods take the mutex, and those that touch other programs'
 * windows also set an error trap, since such a window can vanish between two requests. The private
 * helpers rely on both being in place.
 */
#include "platform/os/windowsystem/X11WindowSystem.h"

#include "platform/logging/Logger.h"
#include "platform/os/windowsystem/X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <mutex>

namespace zr::os {
namespace {

struct Atoms {
    Atom clientList, clientListStacking, activeWindow, supported, wmState, stateAbove,
        stateHidden, stateFullScreen, frameExtents, wmName, utf8, wmPid, windowType, typeNormal,
        typeDialog, typeUtility, icccmState;
};

// The names, the array and the fields of Atoms must keep the same order, since they are matched by
// position alone; a new atom needs an entry in each and a higher count. Interning them together
// saves a round trip per name.
Atoms InternAtoms(Display* d) {
    const char* names[] = {"_NET_CLIENT_LIST",      "_NET_CLIENT_LIST_STACKING",
                           "_NET_ACTIVE_WINDOW",    "_NET_SUPPORTED",
                           "_NET_WM_STATE",         "_NET_WM_STATE_ABOVE",
                           "_NET_WM_STATE_HIDDEN",  "_NET_WM_STATE_FULLSCREEN",
                           "_NET_FRAME_EXTENTS",    "_NET_WM_NAME",
                           "UTF8_STRING",           "_NET_WM_PID",
                           "_NET_WM_WINDOW_TYPE",   "_NET_WM_WINDOW_TYPE_NORMAL",
                           "_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_UTILITY",
                           "WM_STATE"};
    Atom a[17];
    XInternAtoms(d, const_cast<char**>(names), 17, False, a);
    return Atoms{a[0], a[1], a[2],  a[3],  a[4],  a[5],  a[6],  a[7], a[8],
                 a[9], a[10], a[11], a[12], a[13], a[14], a[15], a[16]};
}

// A property as a list of 32-bit items (Xlib hands them out as longs).
std::vector<unsigned long> ReadCardinals(Display* d, Window w, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // The limit is counted in 32-bit units, so at most 4096 items are read. A property of another
    // type comes back with a count of zero and so gives an empty list, just like a missing one.
    if (XGetWindowProperty(d, w, property, 0, 4096, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        // Where long has 64 bits, each 32-bit item still fills a whole long, so walking the data
        // as uint32_t would read wrong values.
        auto* longs = reinterpret_cast<unsigned long*>(data);
        items.assign(longs, longs + count);
    }
    if (data)
        XFree(data);
    return items;
}

std::string ReadUtf8(Display* d, Window w, Atom property, Atom utf8) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    // The limit is again in 32-bit units: 1024 of them are at most 4096 bytes of text.
    if (XGetWindowProperty(d, w, property, 0, 1024, False, utf8, &actualType, &format, &count,
                           &after, &data) == Success &&
        data && format == 8)
        text.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    return text;
}

// Owns the connection and closes it at the end. The mutex is not recursive, so code that holds it
// must call the private helpers and not the public methods. In each method the trap is declared
// after the lock and so ends first, which keeps its last sync under the lock.
class X11WindowSystem : public WindowSystem {
public:
    explicit X11WindowSystem(Display* display)
        : display_(display), root_(DefaultRootWindow(display)), atoms_(InternAtoms(display)) {}
    ~X11WindowSystem() override { XCloseDisplay(display_); }

    std::vector<WindowInfo> ListWindows() override {
        std::lock_guard<std::mutex> lock(mutex_);
        X11ErrorTrap trap(display_);
        std::vector<WindowInfo> windows;
        for (Window w : TopLevelWindowsFrontFirst()) {
            WindowInfo info;
            // A window that vanishes while the list is built is left out; the trap absorbs its
            // error and the others are still returned.
            if (IsApplicationWindow(w) && DescribeLocked(w, &info))
                windows.push_back(std::move(info));
        }
        return windows;
    }

    bool IsWindow(WindowId window) override {
        std::lock_guard<std::mutex> lock(mutex_);
        X11ErrorTrap trap(display_);
        XWindowAttributes attributes;
        return window != 0 && XGetWindowAttributes(display_, window, &attributes) != 0 &&
               trap.ErrorCode() == 0;
    }

    bool Describe(WindowId window, WindowInfo* info) override {
        std::lock_guard<std::mutex> lock(mutex_);
        X11ErrorTrap trap(display_);
        // The final check catches a window that went away during the later property reads; info
        // may already be filled in then, so callers must go by the result.
        return window != 0 && DescribeLocked(window, info) && trap.ErrorCode() == 0;
    }

    WindowId ActiveWindow() override {
        std::lock_guard<std::mutex> lock(mutex_);
        X11ErrorTrap trap(display_);
        // The window manager's own answer comes first; the input focus is asked only when the root
        // window has no such property.
        auto active = ReadCardinals(display_, root_, atoms_.activeWindow, XA_WINDOW);
        if (!active.empty())
            return WindowId(active[0]);
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        // PointerRoot is a special focus value and not a window. None is already 0 and passes
        // through the cast unchanged.
        return focus == PointerRoot ? 0 : WindowId(focus);
    }

    bool BringToFront(WindowId window) override {
        std::lock_guard<std::mutex> lock(mutex_);
        X11ErrorTrap trap(display_);
        if (window == 0)
            return false;
        if (WindowManagerSupports(atoms_.activeWindow)) {
            // Source 2: asked for by the user's tool, as a pager would.
            SendToWindowManager(window, atoms_.activeWindow, 2, CurrentTime, 0);
        } else {
            // Mapping has to come first, because the server refuses the focus to a window that is
            // not viewable.
            XMapRaised(display_, window);
            XSetInputFocus(display_, window, RevertToParent, CurrentTime);
        }
        return trap.ErrorCode() == 0;
    }

    bool SetTopmost(WindowId window, bool topmost) override {
        std::lock_guard<std::mutex> lock(mutex_);
        X11ErrorTrap trap(display_);
        if (window == 0)
            return false;
        // Without support for the state, the window can be raised once but not kept there, so the
        // answer is false even when the raise succeeds.
        if (!WindowManagerSupports(atoms_.stateAbove)) {
            ZRLOG(2, "X11WindowSystem::SetTopmost") << "No window manager keeps windows above";
            if (topmost)
                XRaiseWindow(display_, window);
            trap.ErrorCode();
            return false;
        }
        // In this message 1 adds the state and 0 removes it; the last 0 means that no second state
        // is changed.
        SendToWindowManager(window, atoms_.wmState, topmost ? 1 : 0, atoms_.stateAbove, 0);
        return trap.ErrorCode() == 0;
    }

    bool MoveWindow(WindowId window, int x, int y) override {
        std::lock_guard<std::mutex> lock(mutex_);
        X11ErrorTrap trap(display_);
        if (window == 0)
            return false;
        // With the default north-west gravity a window manager places the
        // frame's corner where the client asks.
        XMoveWindow(display_, window, x, y);
        XFlush(display_);
        return trap.ErrorCode() == 0;
    }

    WindowRect DesktopBounds() override {
        std::lock_guard<std::mutex> lock(mutex_);
        return RootRect();
    }

    std::vector<MonitorInfo> Monitors() override {
        std::lock_guard<std::mutex> lock(mutex_);
        X11ErrorTrap trap(display_);
        std::vector<MonitorInfo> monitors;
        int eventBase = 0, errorBase = 0, count = 0;
        if (XRRQueryExtension(display_, &eventBase, &errorBase)) {
            // True asks for active monitors only. The list belongs to Xlib and is released after
            // copying.
            if (XRRMonitorInfo* list = XRRGetMonitors(display_, root_, True, &count)) {
                // Position and size become edges, with right and bottom one past the last pixel: x
                // 1920 and width 1280 give right 3200.
                for (int i = 0; i < count; ++i)
                    monitors.push_back({{list[i].x, list[i].y, list[i].x + list[i].width,
                                         list[i].y + list[i].height},
                                        list[i].primary != 0});
                XRRFreeMonitors(list);
            }
        }
        // From here on the list has at least one entry, which the use of front() below depends on.
        if (monitors.empty())
            monitors.push_back({RootRect(), true});
        // Callers can count on a primary monitor: when the display marks none, the first one takes
        // the role.
        if (std::none_of(monitors.begin(), monitors.end(),
                         [](const MonitorInfo& m) { return m.primary; }))
            monitors.front().primary = true;
        return monitors;
    }

private:
    // Asked of the server each time: the Display's own figures change only
    // when this connection handles RandR events, which it never reads, so
    // they would miss a monitor added later (the extended screen).
    WindowRect RootRect() const {
        Window root = None;
        int x = 0, y = 0;
        unsigned int width = 0, height = 0, border = 0, depth = 0;
        if (!XGetGeometry(display_, root_, &root, &x, &y, &width, &height, &border, &depth))
            return {};
        return {0, 0, int(width), int(height)};
    }

    // Tries the stacking list, then the plain client list, then the root's children. The client
    // list is in order of first mapping, so reversing it puts the newest window first, which only
    // approximates the stacking.
    std::vector<Window> TopLevelWindowsFrontFirst() {
        // The stacking list runs bottom to top.
        auto stacking = ReadCardinals(display_, root_, atoms_.clientListStacking, XA_WINDOW);
        if (stacking.empty())
            stacking = ReadCardinals(display_, root_, atoms_.clientList, XA_WINDOW);
        std::vector<Window> windows(stacking.rbegin(), stacking.rend());
        if (!windows.empty())
            return windows;
        // No window manager: the root's mapped children, also bottom to top.
        Window rootReturn = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display_, root_, &rootReturn, &parent, &children, &count) && children) {
            // The test comes before the decrement, so i runs from count - 1 down to 0, and a count
            // of 0 skips the loop. With an unsigned i, a test for i >= 0 would never end it.
            for (unsigned int i = count; i-- > 0;) {
                XWindowAttributes a;
                // Override-redirect windows, such as menus and tooltips, bypass window management,
                // and input-only windows show nothing. A child that has vanished since the query
                // fails the first call and is skipped.
                if (XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable &&
                    !a.override_redirect && a.c_class == InputOutput)
                    windows.push_back(children[i]);
            }
            XFree(children);
        }
        return windows;
    }

    // A window without a type counts as an application. Otherwise only the first type decides, as
    // the property lists types in order of preference; docks and desktop backgrounds are thus left
    // out.
    bool IsApplicationWindow(Window w) {
        auto types = ReadCardinals(display_, w, atoms_.windowType, XA_ATOM);
        if (types.empty())
            return true;
        const Atom type = Atom(types[0]);
        return type == atoms_.typeNormal || type == atoms_.typeDialog ||
               type == atoms_.typeUtility;
    }

    // Needs the caller's lock and trap. The two calls that can make it fail come before the first
    // write to info, so a false result leaves info as it was.
    bool DescribeLocked(Window w, WindowInfo* info) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, w, &attributes))
            return false;
        int x = 0, y = 0;
        Window child = None;
        // The position in the attributes is relative to the parent, which is often the window
        // manager's frame. Translating the window's own corner to the root gives the desktop
        // position.
        if (!XTranslateCoordinates(display_, w, root_, 0, 0, &x, &y, &child))
            return false;
        WindowRect bounds{x, y, x + attributes.width, y + attributes.height};
        auto extents = ReadCardinals(display_, w, atoms_.frameExtents, XA_CARDINAL);
        // Grows the client area to the frame: (100, 130, 900, 730) with extents 5, 5, 25, 5
        // becomes (95, 105, 905, 735). Without the property the client area stands for the frame.
        if (extents.size() == 4) {  // left, right, top, bottom
            bounds.left -= int(extents[0]);
            bounds.right += int(extents[1]);
            bounds.top -= int(extents[2]);
            bounds.bottom += int(extents[3]);
        }
        info->id = WindowId(w);
        info->bounds = bounds;
        info->title = Title(w);
        info->className = ClassName(w);
        auto pid = ReadCardinals(display_, w, atoms_.wmPid, XA_CARDINAL);
        info->processId = pid.empty() ? 0 : int32_t(pid[0]);
        auto states = ReadCardinals(display_, w, atoms_.wmState, XA_ATOM);
        auto has = [&](Atom a) { return std::find(states.begin(), states.end(), a) != states.end(); };
        // WM_STATE is both the name and the type of this property; its first item is the state.
        auto icccm = ReadCardinals(display_, w, atoms_.icccmState, atoms_.icccmState);
        // Any of three signs is enough, as not every window manager sets the same ones. A window
        // that is unmapped for some other reason therefore also counts as minimized.
        info->minimized = has(atoms_.stateHidden) || (!icccm.empty() && icccm[0] == IconicState) ||
                          attributes.map_state != IsViewable;
        info->fullScreen = has(atoms_.stateFullScreen);
        info->topmost = has(atoms_.stateAbove);
        return true;
    }

    // Prefers the UTF-8 title; the older WM_NAME is read only when that is missing or empty, and
    // converted from the encoding it declares.
    std::string Title(Window w) {
        std::string title = ReadUtf8(display_, w, atoms_.wmName, atoms_.utf8);
        if (!title.empty())
            return title;
        XTextProperty property{};
        if (XGetWMName(display_, w, &property) && property.value) {
            char** list = nullptr;
            int count = 0;
            // Failures are negative, while a positive result counts characters that could not be
            // converted, so a partly converted title is still used.
            if (Xutf8TextPropertyToTextList(display_, &property, &list, &count) >= Success &&
                list && count > 0)
                title = list[0];
            // The list and the property value are separate allocations with different release
            // functions; the title has been copied by now.
            if (list)
                XFreeStringList(list);
            XFree(property.value);
        }
        return title;
    }

    std::string ClassName(Window w) {
        XClassHint hint{};
        std::string name;
        if (XGetClassHint(display_, w, &hint)) {
            if (hint.res_class)
                name = hint.res_class;
            // Xlib allocates both strings, so the name has to be released too although only the
            // class is used.
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        return name;
    }

    // Read anew on each call, so a window manager started or replaced later is noticed. With none
    // running, the list is normally empty and the answer false.
    bool WindowManagerSupports(Atom feature) {
        auto supported = ReadCardinals(display_, root_, atoms_.supported, XA_ATOM);
        return std::find(supported.begin(), supported.end(), feature) != supported.end();
    }

    void SendToWindowManager(Window w, Atom message, long a0, long a1, long a2) {
        // Zeroing the event leaves the two data items not set below at 0.
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = message;
        event.xclient.format = 32;
        event.xclient.data.l[0] = a0;
        event.xclient.data.l[1] = a1;
        event.xclient.data.l[2] = a2;
        // The message names the window but is sent to the root with the substructure masks,
        // because that is where a window manager listens for such requests.
        XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XFlush(display_);
    }

    std::mutex mutex_;
    Display* display_;
    Window root_;
    Atoms atoms_;
};

}  // namespace

// An empty name is passed as null, which makes Xlib use the DISPLAY variable. The result is null
// when the display cannot be opened, so callers must check it; otherwise it owns the connection.
std::unique_ptr<WindowSystem> OpenX11WindowSystem(const std::string& displayName) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!display) {
        ZRLOG(3, "OpenX11WindowSystem") << "Cannot open the X display "
                                        << (displayName.empty() ? "$DISPLAY" : displayName);
        return nullptr;
    }
    return std::make_unique<X11WindowSystem>(display);
}

}  // namespace zr::os
