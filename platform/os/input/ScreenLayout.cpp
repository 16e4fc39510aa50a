#include "platform/os/input/ScreenLayout.h"
#include "platform/os/input/X11ScreenQuery.h"

#include <X11/extensions/Xrandr.h>

namespace zr::os {

namespace {

bool ActiveCrtcRect(Display* display, XRRScreenResources* resources, RROutput output,
                    ScreenRect& rect)
{
    XRROutputInfo* info = XRRGetOutputInfo(display, resources, output);
    if (!info)
        return false;
    bool active = false;
    if (info->connection != RR_Disconnected && info->crtc != 0) {
        if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, info->crtc)) {
            if (crtc->width > 0 && crtc->height > 0) {
                rect = {crtc->x, crtc->y, crtc->x + static_cast<int>(crtc->width),
                        crtc->y + static_cast<int>(crtc->height)};
                active = true;
            }
            XRRFreeCrtcInfo(crtc);
        }
    }
    XRRFreeOutputInfo(info);
    return active;
}

}  // namespace

ScreenLayout QueryScreenLayout(Display* display)
{
    ScreenLayout layout;
    if (!display)
        return layout;
    const Window root = DefaultRootWindow(display);
    const int screen = DefaultScreen(display);
    const ScreenRect whole{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};

    int eventBase = 0;
    int errorBase = 0;
    XRRScreenResources* resources = nullptr;
    if (XRRQueryExtension(display, &eventBase, &errorBase))
        resources = XRRGetScreenResourcesCurrent(display, root);
    if (!resources) {
        layout.primary = whole;
        return layout;
    }
    const RROutput primaryOutput = XRRGetOutputPrimary(display, root);
    std::vector<ScreenRect> active;
    int primaryIndex = -1;
    for (int i = 0; i < resources->noutput; ++i) {
        ScreenRect rect;
        if (!ActiveCrtcRect(display, resources, resources->outputs[i], rect))
            continue;
        if (resources->outputs[i] == primaryOutput)
            primaryIndex = static_cast<int>(active.size());
        active.push_back(rect);
    }
    XRRFreeScreenResources(resources);

    if (active.empty()) {
        layout.primary = whole;
        return layout;
    }
    if (primaryIndex < 0)
        primaryIndex = 0;
    layout.primary = active[primaryIndex];
    for (int i = 0; i < static_cast<int>(active.size()); ++i) {
        if (i != primaryIndex)
            layout.others.push_back(active[i]);
    }
    return layout;
}

ScreenLayout CurrentScreenLayout()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    ScreenLayout layout = QueryScreenLayout(display);
    XCloseDisplay(display);
    return layout;
}

}  // namespace zr::os
