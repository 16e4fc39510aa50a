#pragma once

// For the X11 capture backends only: Xlib's macros stay out of every other
// file.
#include "platform/ZRMediaPlayService/media/BgraImage.h"
#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"
#include "platform/ZRMediaPlayService/media/X11ReadWatch.h"
#include "platform/os/windowsystem/WindowRect.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xfixes.h>

namespace zr::media {

// Reads rectangles of X drawables (the root window, a window's own pixmap)
// into 32-bit BGRX memory: through shared memory with the server when it
// offers it and the drawable has the screen's depth, by copy otherwise;
// and draws the mouse pointer in (XFixes). Borrows the display and the
// watch (null: every read counts as changed).
class X11ImageReader {
public:
    using Read = CaptureResult;

    X11ImageReader(Display* display, bool sharedMemory, X11ReadWatch* watch);
    ~X11ImageReader();
    X11ImageReader(const X11ImageReader&) = delete;
    X11ImageReader& operator=(const X11ImageReader&) = delete;

    // `width` x `height` pixels at (x, y) of `drawable`, whose depth is
    // `depth`. Retry when the server refused this read (the drawable
    // changed under it); Failed when its pixels are not 32-bit BGRX.
    // The image stays valid until the next call.
    Read ReadDrawable(Drawable drawable, int depth, int x, int y, int width, int height, BgraImage* out);
    // `area` of the root window (what the screen shows there), with the
    // pointer drawn in.
    Read ReadScreenArea(const zr::os::WindowRect& area, BgraImage* out);
    // Draws the pointer into `image`, whose top left corner lies at
    // (`left`, `top`) of the root window.
    void DrawPointer(int left, int top, const BgraImage& image);
    // Whether what the last read of ReadScreenArea or a watched
    // ReadDrawable showed may have changed since.
    bool MayHaveChanged() { return !watch_ || watch_->Changed(); }
    // Watches `drawable` (whose contents the next ReadDrawable reads, at
    // the same coordinates; shown at `onRoot` on the root window) from
    // that read on.
    void WatchNextRead(Drawable drawable, const zr::os::WindowRect& onRoot);

private:
    XImage* ReadShared(Drawable drawable, int x, int y, int width, int height);
    bool CreateShared(int width, int height);
    void ReleaseShared();
    XImage* ReadCopy(Drawable drawable, int x, int y, int width, int height);
    // Takes the pointer's image and position from the server.
    bool FetchPointer();

    Display* display_;
    int screenDepth_;
    bool useShm_ = false;
    bool hasXFixes_ = false;
    XShmSegmentInfo shm_{0, -1, nullptr, False};
    bool attached_ = false;
    XImage* shmImage_ = nullptr;
    XImage* image_ = nullptr;
    X11ReadWatch* watch_;
    Drawable watched_ = 0;
    zr::os::WindowRect watchedOnRoot_;
    XFixesCursorImage* pointer_ = nullptr;
    bool pointerFresh_ = false;  // fetched for the current read
};

}  // namespace zr::media
