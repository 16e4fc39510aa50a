#include "zrktwinclient/stream/ScreenThumbnailGrabber.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QImage ScreenThumbnailGrabber::Grab(HWND window, const QSize& bounds)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || window == 0 || bounds.isEmpty())
        return QImage();
    const QPixmap picture = screen->grabWindow(static_cast<WId>(window));
    if (picture.isNull())
        return QImage();
    return picture.toImage().scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
