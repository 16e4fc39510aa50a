/*
 * Captures by reading the root window, so a window is simply the screen rectangle at its frame and
 * its id is not used. Both kinds of capture go through one X11ImageReader, which also draws the
 * pointer in and asks the watch, if there is one, about changes.
 */
#include "platform/ZRMediaPlayService/media/X11Capturers.h"

#include "platform/ZRMediaPlayService/media/X11ImageReader.h"

namespace zr::media {
namespace {

class X11ScreenAreaCapturer : public ScreenCapturer {
public:
    X11ScreenAreaCapturer(Display* display, bool sharedMemory, std::unique_ptr<X11ReadWatch> watch)
        : display_(display), watch_(std::move(watch)),
          reader_(std::make_unique<X11ImageReader>(display, sharedMemory, watch_.get())) {}

    ~X11ScreenAreaCapturer() override {
        // The reader borrows the watch and both borrow the display, so they go in this order,
        // while the connection their destructors may use is still open.
        reader_.reset();
        watch_.reset();
        XCloseDisplay(display_);
    }

    CaptureResult CaptureArea(const zr::os::WindowRect& area, BgraImage* image) override {
        return reader_->ReadScreenArea(area, image);
    }

    CaptureResult CaptureWindow(zr::os::WindowId, const zr::os::WindowRect& frame, BgraImage* image) override {
        return reader_->ReadScreenArea(frame, image);
    }

    bool ReadsWindowContents() const override { return false; }
    bool MayHaveChanged() override { return reader_->MayHaveChanged(); }

private:
    Display* display_;
    // Declared before reader_, because members are initialised in this order and the reader is
    // given watch_.get().
    std::unique_ptr<X11ReadWatch> watch_;
    std::unique_ptr<X11ImageReader> reader_;
};

}  // namespace

std::unique_ptr<ScreenCapturer> MakeX11ScreenAreaCapturer(Display* display, bool sharedMemory,
                                                          std::unique_ptr<X11ReadWatch> watch) {
    return std::make_unique<X11ScreenAreaCapturer>(display, sharedMemory, std::move(watch));
}

}  // namespace zr::media
