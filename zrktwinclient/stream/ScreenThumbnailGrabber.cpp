/*
 * Pictures a window with a screen capturer that is created at the first usable request and then
 * kept. Each grab looks the window up afresh, captures it at its current bounds and scales the
 * result to fit; a step that fails gives a null image.
 */
#include "zrktwinclient/stream/ScreenThumbnailGrabber.h"

#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"
#include "zrktwinclient/stream/DesktopWindows.h"

#include <QGuiApplication>

ScreenThumbnailGrabber::ScreenThumbnailGrabber() = default;

// Defined here, where ScreenCapturer is a complete type, because unique_ptr must be able to delete
// it.
ScreenThumbnailGrabber::~ScreenThumbnailGrabber() = default;

QImage ScreenThumbnailGrabber::Grab(HWND window, const QSize& bounds)
{
    if (window == 0 || bounds.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return QImage();
    if (!opened_) {
        // Opened on the first picture, on the GUI thread that asks for them all.
        opened_ = true;
        // Tried once: if this yields nothing, later grabs return null images without another
        // attempt.
        capturer_ = zr::media::CreateScreenCapturer();
    }
    const auto windows = DesktopWindows();
    zr::os::WindowInfo info;
    if (!capturer_ || !windows || !windows->Describe(static_cast<zr::os::WindowId>(window), &info) || info.minimized)
        return QImage();
    zr::media::BgraImage image;
    if (capturer_->CaptureWindow(info.id, info.bounds, &image) != zr::media::CaptureResult::Ok)
        return QImage();
    const QImage view(image.pixels, image.width, image.height, image.stride, QImage::Format_RGB32);
    return view.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
