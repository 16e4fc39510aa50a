/*
 * Builds the list of things that can be cast: first the desktop, then the extended screen, then
 * the titled windows. The two screen entries are present even when their area is empty, so windows
 * start at index 2. Only the screens get a thumbnail, captured and written while the list is
 * built; windows are described by text and edges.
 */
#include "platform/ZRMediaPlayService/media/CaptureWindowList.h"

#include "platform/ZRMediaPlayService/media/CaptureAreaResolver.h"
#include "platform/ZRMediaPlayService/media/ThumbnailWriter.h"

namespace zr::media {
namespace {

using zr::os::MonitorInfo;
using zr::os::WindowRect;

// Where Windows parks minimised windows; any negative edges would do.
constexpr int32_t kMinimizedEdge = -32000;
constexpr int kPictureWidth = 320;

void SetEdges(WindowCaptureinfo* entry, const WindowRect& r) {
    entry->left = r.left;
    entry->top = r.top;
    entry->right = r.right;
    entry->bottom = r.bottom;
}

// Decides by the centre point, with right and bottom edges excluded. A window from 1900 to 2100
// has its centre at 2000, so it belongs to a monitor spanning 1920 to 3840. A centre on no monitor
// gives 0.
int MonitorIndexOf(const WindowRect& r, const std::vector<MonitorInfo>& monitors) {
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const WindowRect& m = monitors[i].bounds;
        if (cx >= m.left && cx < m.right && cy >= m.top && cy < m.bottom)
            return int(i);
    }
    return 0;
}

WindowCaptureinfo ScreenEntry(const WindowRect& area, ScreenCapturer* capturer,
                              const std::string& picturePath, int monitorIndex) {
    WindowCaptureinfo entry;
    SetEdges(&entry, area);
    entry.monitorIndex = monitorIndex;
    BgraImage image;
    // The conditions run in order and stop at the first failure, so the path is entered only once
    // the picture has been written. Without a picture the entry is still returned with its edges.
    if (capturer && !area.IsEmpty() && !picturePath.empty() && capturer->CaptureArea(area, &image) == CaptureResult::Ok &&
        WriteThumbnail(image, kPictureWidth, picturePath))
        entry.imagePath = picturePath;
    return entry;
}

}  // namespace

std::vector<WindowCaptureinfo> BuildCaptureWindowList(zr::os::WindowSystem& windows,
                                                      ScreenCapturer* capturer,
                                                      const std::string& pictureFolder,
                                                      int32_t ownProcessId) {
    const auto monitors = windows.Monitors();
    const WindowRect desktop = windows.DesktopBounds();
    const WindowRect extended = FindExtendedScreen(monitors).Intersected(desktop);
    // An empty folder gives an empty path, which turns the pictures off.
    auto pathFor = [&](const char* name) {
        return pictureFolder.empty() ? std::string() : pictureFolder + "/" + name;
    };

    std::vector<WindowCaptureinfo> list;
    const WindowRect primary = CastDesktopArea(monitors, desktop);
    list.push_back(ScreenEntry(primary, capturer, pathFor("capture-desktop.ppm"),
                               MonitorIndexOf(primary, monitors)));
    // With no extended screen the entry has empty edges and index 0.
    list.push_back(ScreenEntry(extended, capturer, pathFor("capture-extended.ppm"),
                               extended.IsEmpty() ? 0 : MonitorIndexOf(extended, monitors)));
    for (const auto& window : windows.ListWindows()) {
        // Untitled windows and the program's own are left out; a process id of 0 switches the
        // second test off.
        if (window.title.empty() || (ownProcessId != 0 && window.processId == ownProcessId))
            continue;
        WindowCaptureinfo entry;
        entry.title = window.title;
        entry.className = window.className;
        entry.hwnd = window.id;
        entry.processId = window.processId;
        // Minimised windows stay in the list, marked by edges far off any usual desktop.
        if (window.minimized)
            SetEdges(&entry, {kMinimizedEdge, kMinimizedEdge, kMinimizedEdge, kMinimizedEdge});
        else
            SetEdges(&entry, window.bounds);
        // Uses the real bounds even for a minimised window, as the parked edges would lose its
        // monitor.
        entry.monitorIndex = MonitorIndexOf(window.bounds, monitors);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace zr::media
