/*
 * Stands in for a real grabber by filling an image with a hue worked out from the window id.
 */
#include "zrktwinclient/stream/RecordingThumbnailGrabber.h"

#include <QColor>

QColor RecordingThumbnailGrabber::ColourOf(HWND window)
{
    // The remainder keeps the hue within 0 to 359: window 10 gives 470 % 360 = 110.
    return QColor::fromHsv(static_cast<int>((window * 47u) % 360u), 160, 220);
}

QImage RecordingThumbnailGrabber::Grab(HWND window, const QSize& bounds)
{
    // Recorded before the checks, so grabs that return a null image count too.
    grabs_.push_back(window);
    if (gone_.count(window) || bounds.isEmpty())
        return QImage();
    // A 16:9 window, as most are.
    QImage image(QSize(16, 9).scaled(bounds, Qt::KeepAspectRatio), QImage::Format_RGB32);
    image.fill(ColourOf(window));
    return image;
}
