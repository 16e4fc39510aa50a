#include "platform/ZRMediaPlayService/media/X11Capturers.h"

#include "platform/ZRMediaPlayService/media/X11ChangeWatch.h"
#include "platform/ZRMediaPlayService/media/X11ImageReader.h"
#include "platform/logging/Logger.h"
#include "platform/os/windowsystem/X11ErrorTrap.h"

#include <X11/extensions/Xcomposite.h>

#include <set>

namespace zr::media {
namespace {

using zr::os::X11ErrorTrap;

class X11CompositeCapturer : public ScreenCapturer {
public:
    X11CompositeCapturer(Display* display, bool sharedMemory)
        : display_(display), root_(DefaultRootWindow(display)), watch_(std::make_unique<X11ChangeWatch>(display)),
          reader_(std::make_unique<X11ImageReader>(display, sharedMemory, watch_.get())) {}

    ~X11CompositeCapturer() override {
        {
            // The server ends this connection's redirections with it; this
            // only says so at once, for windows that are still there.
            X11ErrorTrap trap(display_);
            for (Window window : redirected_)
                XCompositeUnredirectWindow(display_, window, CompositeRedirectAutomatic);
            XSync(display_, False);
        }
        reader_.reset();
        watch_.reset();
        XCloseDisplay(display_);
    }

    CaptureResult CaptureArea(const zr::os::WindowRect& area, BgraImage* image) override {
        return reader_->ReadScreenArea(area, image);
    }

    CaptureResult CaptureWindow(zr::os::WindowId id, const zr::os::WindowRect&, BgraImage* image) override {
        const Window window = Window(id);
        X11ErrorTrap trap(display_);
        if (redirected_.insert(window).second) {
            // Automatic redirection: the server keeps drawing the window on
            // the screen as before, and also keeps its whole contents in a
            // pixmap of its own, covered or not.
            XCompositeRedirectWindow(display_, window, CompositeRedirectAutomatic);
            XSync(display_, False);
            if (trap.ErrorCode() != 0) {
                redirected_.erase(window);
                return CaptureResult::Retry;
            }
        }
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window, &attributes) || trap.ErrorCode() != 0)
            return CaptureResult::Retry;  // gone: the window system will say so
        if (attributes.map_state != IsViewable)
            return CaptureResult::Retry;  // minimised or hidden: nothing to read until it is back
        const Pixmap pixmap = XCompositeNameWindowPixmap(display_, window);
        XSync(display_, False);
        if (trap.ErrorCode() != 0)
            return CaptureResult::Retry;
        int left = 0, top = 0;
        Window child = 0;
        const bool placed = XTranslateCoordinates(display_, window, root_, 0, 0, &left, &top, &child);
        // The window's own damage, not its pixmap's (a new one each read).
        reader_->WatchNextRead(window, {left, top, left + attributes.width, top + attributes.height});
        const CaptureResult read =
            reader_->ReadDrawable(pixmap, attributes.depth, 0, 0, attributes.width, attributes.height, image);
        XFreePixmap(display_, pixmap);
        if (read != CaptureResult::Ok)
            return read;
        if (placed)
            reader_->DrawPointer(left, top, *image);
        return CaptureResult::Ok;
    }

    bool ReadsWindowContents() const override { return true; }
    bool MayHaveChanged() override { return reader_->MayHaveChanged(); }

private:
    Display* display_;
    Window root_;
    std::unique_ptr<X11ChangeWatch> watch_;
    std::unique_ptr<X11ImageReader> reader_;
    std::set<Window> redirected_;
};

}  // namespace

std::unique_ptr<ScreenCapturer> MakeX11CompositeCapturer(Display* display, bool sharedMemory) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 2;
    if (!XCompositeQueryExtension(display, &eventBase, &errorBase) ||
        !XCompositeQueryVersion(display, &major, &minor) || (major == 0 && minor < 2))
        return nullptr;
    return std::make_unique<X11CompositeCapturer>(display, sharedMemory);
}

}  // namespace zr::media
