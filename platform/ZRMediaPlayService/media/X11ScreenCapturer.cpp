#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"

#include "platform/logging/Logger.h"
#include "platform/os/windowsystem/X11ErrorTrap.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xfixes.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>

namespace zr::media {
namespace {

using zr::os::WindowRect;
using zr::os::X11ErrorTrap;

bool IsBgrx(const XImage* image) {
    return image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
           image->red_mask == 0xff0000 && image->green_mask == 0xff00 && image->blue_mask == 0xff;
}

class X11ScreenCapturer : public ScreenCapturer {
public:
    X11ScreenCapturer(Display* display, bool sharedMemory)
        : display_(display), root_(DefaultRootWindow(display)) {
        int major = 0, minor = 0;
        Bool pixmaps = False;
        useShm_ = sharedMemory && XShmQueryVersion(display_, &major, &minor, &pixmaps);
        int eventBase = 0, errorBase = 0;
        hasXFixes_ = XFixesQueryExtension(display_, &eventBase, &errorBase);
    }

    ~X11ScreenCapturer() override {
        ReleaseShm();
        if (image_)
            XDestroyImage(image_);
        XCloseDisplay(display_);
    }

    bool Capture(const WindowRect& area, BgraImage* out) override {
        if (area.IsEmpty())
            return false;
        XImage* image = useShm_ ? CaptureShm(area) : nullptr;
        if (!image)
            image = CaptureCopy(area);
        if (!image)
            return false;
        if (!IsBgrx(image)) {
            ZRLOG(3, "X11ScreenCapturer::Capture")
                << "The display's pixels are not 32-bit BGRX (" << image->bits_per_pixel
                << " bits a pixel); nothing can be cast";
            return false;
        }
        auto* pixels = reinterpret_cast<uint8_t*>(image->data);
        if (hasXFixes_)
            DrawPointer(area, pixels, image->bytes_per_line);
        out->pixels = pixels;
        out->width = area.Width();
        out->height = area.Height();
        out->stride = image->bytes_per_line;
        return true;
    }

private:
    XImage* CaptureShm(const WindowRect& area) {
        if (!shmImage_ || shmImage_->width != area.Width() || shmImage_->height != area.Height()) {
            ReleaseShm();
            if (!CreateShm(area.Width(), area.Height())) {
                ZRLOG(2, "X11ScreenCapturer::CaptureShm")
                    << "Shared memory with the X server does not work; capturing by copy";
                useShm_ = false;
                return nullptr;
            }
        }
        X11ErrorTrap trap(display_);
        if (!XShmGetImage(display_, root_, shmImage_, area.left, area.top, AllPlanes) ||
            trap.ErrorCode() != 0) {
            ZRLOG(2, "X11ScreenCapturer::CaptureShm") << "XShmGetImage failed";
            return nullptr;
        }
        return shmImage_;
    }

    bool CreateShm(int width, int height) {
        const int screen = DefaultScreen(display_);
        shmImage_ = XShmCreateImage(display_, DefaultVisual(display_, screen),
                                    unsigned(DefaultDepth(display_, screen)), ZPixmap, nullptr,
                                    &shm_, unsigned(width), unsigned(height));
        if (!shmImage_)
            return false;
        shm_.shmid = shmget(IPC_PRIVATE, size_t(shmImage_->bytes_per_line) * size_t(height),
                            IPC_CREAT | 0600);
        if (shm_.shmid < 0) {
            ReleaseShm();
            return false;
        }
        shm_.shmaddr = shmImage_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        if (shm_.shmaddr == reinterpret_cast<char*>(-1)) {
            shm_.shmaddr = shmImage_->data = nullptr;
            ReleaseShm();
            return false;
        }
        X11ErrorTrap trap(display_);
        attached_ = XShmAttach(display_, &shm_) && trap.ErrorCode() == 0;
        // Marked for removal at once: the segment goes away with the last
        // detach, also when this process dies.
        shmctl(shm_.shmid, IPC_RMID, nullptr);
        if (!attached_) {
            ReleaseShm();
            return false;
        }
        return true;
    }

    void ReleaseShm() {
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
            shmImage_->data = nullptr;
            XDestroyImage(shmImage_);
            shmImage_ = nullptr;
        }
        shm_.shmid = -1;
    }

    XImage* CaptureCopy(const WindowRect& area) {
        if (image_) {
            XDestroyImage(image_);
            image_ = nullptr;
        }
        X11ErrorTrap trap(display_);
        image_ = XGetImage(display_, root_, area.left, area.top, unsigned(area.Width()),
                           unsigned(area.Height()), AllPlanes, ZPixmap);
        if (!image_ || trap.ErrorCode() != 0) {
            ZRLOG(3, "X11ScreenCapturer::CaptureCopy")
                << "XGetImage of " << area.Width() << "x" << area.Height() << " at " << area.left
                << "," << area.top << " failed";
            if (image_)
                XDestroyImage(image_);
            image_ = nullptr;
        }
        return image_;
    }

    // The pointer image is premultiplied ARGB, one pixel in each long.
    void DrawPointer(const WindowRect& area, uint8_t* pixels, int stride) {
        XFixesCursorImage* cursor = XFixesGetCursorImage(display_);
        if (!cursor)
            return;
        const int originX = cursor->x - cursor->xhot - area.left;
        const int originY = cursor->y - cursor->yhot - area.top;
        const int x0 = std::max(0, originX), y0 = std::max(0, originY);
        const int x1 = std::min(area.Width(), originX + int(cursor->width));
        const int y1 = std::min(area.Height(), originY + int(cursor->height));
        for (int y = y0; y < y1; ++y) {
            const unsigned long* src = cursor->pixels + size_t(y - originY) * cursor->width;
            uint8_t* dst = pixels + size_t(y) * size_t(stride);
            for (int x = x0; x < x1; ++x) {
                const uint32_t argb = uint32_t(src[x - originX]);
                const uint32_t alpha = argb >> 24;
                if (alpha == 0)
                    continue;
                uint8_t* p = dst + size_t(x) * 4;
                const uint32_t keep = 255 - alpha;
                p[0] = uint8_t((argb & 0xff) + (p[0] * keep + 127) / 255);
                p[1] = uint8_t(((argb >> 8) & 0xff) + (p[1] * keep + 127) / 255);
                p[2] = uint8_t(((argb >> 16) & 0xff) + (p[2] * keep + 127) / 255);
            }
        }
        XFree(cursor);
    }

    Display* display_;
    Window root_;
    bool useShm_ = false;
    bool hasXFixes_ = false;
    XShmSegmentInfo shm_{0, -1, nullptr, False};
    bool attached_ = false;
    XImage* shmImage_ = nullptr;
    XImage* image_ = nullptr;
};

}  // namespace

std::unique_ptr<ScreenCapturer> OpenX11ScreenCapturer(const std::string& displayName,
                                                      bool sharedMemory) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (!display) {
        ZRLOG(3, "OpenX11ScreenCapturer") << "Cannot open the X display "
                                          << (displayName.empty() ? "$DISPLAY" : displayName);
        return nullptr;
    }
    return std::make_unique<X11ScreenCapturer>(display, sharedMemory);
}

}  // namespace zr::media
