/*
 * Reads a rectangle of an X drawable into an XImage and hands out a pointer to its pixels, with no
 * copy of its own. A read tries shared memory first and falls back to XGetImage, and the result
 * counts only if its pixels are 32-bit BGRX. For a watched drawable the pointer is fetched and the
 * watch told just before the pixels are read, so all three describe nearly the same moment.
 * DrawPointer then blends that same pointer image into the pixels, and the next read reuses or
 * frees the memory.
 */
#include "platform/ZRMediaPlayService/media/X11ImageReader.h"

#include "platform/logging/Logger.h"
#include "platform/os/windowsystem/X11ErrorTrap.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>

namespace zr::media {
namespace {

using zr::os::X11ErrorTrap;

// True when the pixels can be handed out as they lie in memory. Least significant byte first with
// red at 0xff0000 puts blue in byte 0: the pixel 0x00112233 is stored as 33 22 11 00. DrawPointer
// relies on this order.
bool IsBgrx(XImage* image, int depth) {
    // A copy of a pixmap carries no visual, so no masks of its own: the
    // true-colour layout of 24- and 32-bit drawables is the one X uses.
    if ((depth == 24 || depth == 32) && image->red_mask == 0 && image->green_mask == 0 && image->blue_mask == 0) {
        image->red_mask = 0xff0000;
        image->green_mask = 0xff00;
        image->blue_mask = 0xff;
    }
    return image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xff0000 &&
           image->green_mask == 0xff00 && image->blue_mask == 0xff;
}

}  // namespace

X11ImageReader::X11ImageReader(Display* display, bool sharedMemory, X11ReadWatch* watch)
    : display_(display), screenDepth_(DefaultDepth(display, DefaultScreen(display))), watch_(watch) {
    int major = 0, minor = 0;
    Bool pixmaps = False;
    // The answer says only that the server has the extension; whether it can attach a segment
    // shows at the first CreateShared.
    useShm_ = sharedMemory && XShmQueryVersion(display_, &major, &minor, &pixmaps);
    int eventBase = 0, errorBase = 0;
    hasXFixes_ = XFixesQueryExtension(display_, &eventBase, &errorBase);
}

X11ImageReader::~X11ImageReader() {
    ReleaseShared();
    if (image_)
        XDestroyImage(image_);
    if (pointer_)
        XFree(pointer_);
}

X11ImageReader::Read X11ImageReader::ReadDrawable(Drawable drawable, int depth, int x, int y, int width,
                                                  int height, BgraImage* out) {
    if (width <= 0 || height <= 0)
        return Read::Retry;
    // A pointer fetched for an earlier read must not be drawn into this one; without a watch,
    // DrawPointer fetches a new one.
    pointerFresh_ = false;
    if (watched_) {
        // The pointer is taken just before the read: the watch compares
        // later positions with the one drawn in, and drawing it in after
        // the read takes no round trip more.
        const XPoint at = FetchPointer() ? XPoint{pointer_->x, pointer_->y} : XPoint{};
        if (watch_)
            watch_->Reading(watched_, {x, y, x + width, y + height}, watchedOnRoot_,
                            pointerFresh_ ? &at : nullptr);
        // A watch request serves one read, so WatchNextRead has to come before each read that is
        // to be watched.
        watched_ = 0;
    }
    // The shared image is created with the screen's depth, so a drawable of another depth, such as
    // a 32-bit window on a 24-bit screen, is read by copy. A shared read that fails also ends up
    // there.
    XImage* image = useShm_ && depth == screenDepth_ ? ReadShared(drawable, x, y, width, height) : nullptr;
    if (!image)
        image = ReadCopy(drawable, x, y, width, height);
    if (!image)
        return Read::Retry;
    if (!IsBgrx(image, depth)) {
        ZRLOG(3, "X11ImageReader::ReadDrawable")
            << "The display's pixels are not 32-bit BGRX (" << image->bits_per_pixel
            << " bits a pixel); nothing can be cast";
        return Read::Failed;
    }
    // Points into shmImage_ or image_, which this reader keeps: a later read overwrites or frees
    // these pixels.
    out->pixels = reinterpret_cast<uint8_t*>(image->data);
    out->width = width;
    out->height = height;
    out->stride = image->bytes_per_line;
    return Read::Ok;
}

X11ImageReader::Read X11ImageReader::ReadScreenArea(const zr::os::WindowRect& area, BgraImage* out) {
    if (area.IsEmpty())
        return Read::Retry;
    // The root window's coordinates are the screen's, so one rectangle serves as both the area
    // read and its place on the root.
    WatchNextRead(DefaultRootWindow(display_), area);
    const Read read = ReadDrawable(DefaultRootWindow(display_), screenDepth_, area.left, area.top, area.Width(),
                                   area.Height(), out);
    if (read == Read::Ok)
        DrawPointer(area.left, area.top, *out);
    return read;
}

void X11ImageReader::WatchNextRead(Drawable drawable, const zr::os::WindowRect& onRoot) {
    watched_ = drawable;
    watchedOnRoot_ = onRoot;
}

XImage* X11ImageReader::ReadShared(Drawable drawable, int x, int y, int width, int height) {
    // The segment is kept while the size stays the same, so only a change of size pays for a new
    // one.
    if (!shmImage_ || shmImage_->width != width || shmImage_->height != height) {
        ReleaseShared();
        if (!CreateShared(width, height)) {
            ZRLOG(2, "X11ImageReader::ReadShared") << "Shared memory with the X server does not work; reading by copy";
            // Given up for the rest of this reader's life, so a failing setup is not tried again
            // on every frame. A failed XShmGetImage below costs only the one read.
            useShm_ = false;
            return nullptr;
        }
    }
    X11ErrorTrap trap(display_);
    if (!XShmGetImage(display_, drawable, shmImage_, x, y, AllPlanes) || trap.ErrorCodeAfterReply() != 0) {
        ZRLOG(2, "X11ImageReader::ReadShared") << "XShmGetImage failed";
        return nullptr;
    }
    return shmImage_;
}

bool X11ImageReader::CreateShared(int width, int height) {
    const int screen = DefaultScreen(display_);
    shmImage_ = XShmCreateImage(display_, DefaultVisual(display_, screen), unsigned(screenDepth_), ZPixmap,
                                nullptr, &shm_, unsigned(width), unsigned(height));
    if (!shmImage_)
        return false;
    // The size comes from the image's own row length, padding included: 1920x1080 at 7680 bytes a
    // row takes 8294400 bytes.
    shm_.shmid = shmget(IPC_PRIVATE, size_t(shmImage_->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
    if (shm_.shmid < 0) {
        ReleaseShared();
        return false;
    }
    shm_.shmaddr = shmImage_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
    shm_.readOnly = False;
    if (shm_.shmaddr == reinterpret_cast<char*>(-1)) {
        shm_.shmaddr = shmImage_->data = nullptr;
        ReleaseShared();
        return false;
    }
    X11ErrorTrap trap(display_);
    attached_ = XShmAttach(display_, &shm_) && trap.ErrorCode() == 0;
    // Marked for removal at once: the segment goes away with the last
    // detach, also when this process dies.
    shmctl(shm_.shmid, IPC_RMID, nullptr);
    if (!attached_) {
        ReleaseShared();
        return false;
    }
    return true;
}

// Undoes whatever part of CreateShared was done, since each step checks its own state; it may also
// run when nothing is there. The server is told to detach before the memory is unmapped here.
void X11ImageReader::ReleaseShared() {
    if (attached_) {
        X11ErrorTrap trap(display_);
        XShmDetach(display_, &shm_);
        attached_ = false;
    }
    if (shm_.shmaddr) {
        shmdt(shm_.shmaddr);
        shm_.shmaddr = nullptr;
    }
    if (shmImage_) {
        // The pixels belonged to the segment unmapped above, so the image must not keep pointing
        // at them.
        shmImage_->data = nullptr;
        XDestroyImage(shmImage_);
        shmImage_ = nullptr;
    }
    shm_.shmid = -1;
}

XImage* X11ImageReader::ReadCopy(Drawable drawable, int x, int y, int width, int height) {
    // XGetImage allocates a new image with its pixels on each call, so the previous one is freed
    // first.
    if (image_) {
        XDestroyImage(image_);
        image_ = nullptr;
    }
    X11ErrorTrap trap(display_);
    image_ = XGetImage(display_, drawable, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image_ || trap.ErrorCode() != 0) {
        ZRLOG(2, "X11ImageReader::ReadCopy")
            << "XGetImage of " << width << "x" << height << " at " << x << "," << y << " failed";
        if (image_)
            XDestroyImage(image_);
        image_ = nullptr;
    }
    return image_;
}

// The pointer image is premultiplied ARGB, one pixel in each long.
bool X11ImageReader::FetchPointer() {
    if (pointer_)
        XFree(pointer_);
    pointer_ = hasXFixes_ ? XFixesGetCursorImage(display_) : nullptr;
    pointerFresh_ = pointer_ != nullptr;
    return pointerFresh_;
}

// Uses the pointer ReadDrawable fetched for this read, or asks the server when there is none;
// without XFixes the image stays as it is. The fetched pointer is used up, so a second call
// fetches again.
void X11ImageReader::DrawPointer(int left, int top, const BgraImage& image) {
    if (!hasXFixes_ || (!pointerFresh_ && !FetchPointer()))
        return;
    pointerFresh_ = false;
    const XFixesCursorImage* cursor = pointer_;
    auto* pixels = const_cast<uint8_t*>(image.pixels);
    // The hot spot, not the corner, lies at the pointer's position. With the pointer at 102, a hot
    // spot of 8 and the image's left edge at 100, originX is -6: drawing starts at image column 0
    // with pointer column 6.
    const int originX = cursor->x - cursor->xhot - left;
    const int originY = cursor->y - cursor->yhot - top;
    // Clipped to the image on all sides; a pointer wholly outside leaves an empty range and
    // nothing is drawn.
    const int x0 = std::max(0, originX), y0 = std::max(0, originY);
    const int x1 = std::min(image.width, originX + int(cursor->width));
    const int y1 = std::min(image.height, originY + int(cursor->height));
    for (int y = y0; y < y1; ++y) {
        const unsigned long* src = cursor->pixels + size_t(y - originY) * cursor->width;
        uint8_t* dst = pixels + size_t(y) * size_t(image.stride);
        for (int x = x0; x < x1; ++x) {
            const uint32_t argb = uint32_t(src[x - originX]);
            const uint32_t alpha = argb >> 24;
            if (alpha == 0)
                continue;
            uint8_t* p = dst + size_t(x) * 4;
            // The colours are already multiplied by alpha, so only the old pixel is scaled,
            // rounded to nearest. With alpha 128, a channel of 100 over 200 gives 100 + (200 * 127
            // + 127) / 255 = 200. A channel is at most alpha, so the sum stays within 255.
            const uint32_t keep = 255 - alpha;
            p[0] = uint8_t((argb & 0xff) + (p[0] * keep + 127) / 255);
            p[1] = uint8_t(((argb >> 8) & 0xff) + (p[1] * keep + 127) / 255);
            p[2] = uint8_t(((argb >> 16) & 0xff) + (p[2] * keep + 127) / 255);
        }
    }
}

}  // namespace zr::media
