#pragma once

#include "platform/ZRMediaPlayService/ZRMediaTypes.h"

#include <QImage>
#include <QSize>

// Takes a picture of another program's window for the picker's live
// thumbnails, scaled to fit within a size. A null image when the window
// cannot be read (gone, unmapped). Called on the GUI thread.
class ThumbnailGrabber {
public:
    virtual ~ThumbnailGrabber() = default;
    virtual QImage Grab(HWND window, const QSize& bounds) = 0;
};
