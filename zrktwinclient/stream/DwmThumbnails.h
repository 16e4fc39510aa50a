#pragma once

#include "platform/ZRMediaPlayService/ZRMediaTypes.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>

class QWidget;
class ThumbnailGrabber;

// A live thumbnail of a source window drawn on a destination window; 0 is
// none.
using HTHUMBNAIL = std::uintptr_t;

enum DwmThumbnailFlag : unsigned {
    DWM_TNP_RECTDESTINATION = 0x1,
    DWM_TNP_OPACITY = 0x4,
    DWM_TNP_VISIBLE = 0x8,
    DWM_TNP_SOURCECLIENTAREAONLY = 0x10,
};

struct DWM_THUMBNAIL_PROPERTIES {
    unsigned dwFlags = 0;
    // In the destination window's client coordinates; right and bottom one
    // past the last pixel.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    unsigned char opacity = 255;
    bool fVisible = false;
    bool fSourceClientAreaOnly = false;
};

// The desktop window manager's thumbnails, for one of our own windows as
// the destination: each thumbnail is a child widget of the destination,
// placed where the caller says and repainted from periodic scaled grabs of
// the source window, one thumbnail per tick in turn, so many windows stay
// cheap. GUI thread only. The default grabber reads the display; tests put
// in a recording one.
class DwmThumbnails : public QObject {
    Q_OBJECT

public:
    static DwmThumbnails& Instance();

    void SetGrabber(std::unique_ptr<ThumbnailGrabber> grabber);
    void SetRefreshInterval(int milliseconds);

    // Each returns false on an unknown window or thumbnail.
    bool Register(HWND destination, HWND source, HTHUMBNAIL* thumbnail);
    bool UpdateProperties(HTHUMBNAIL thumbnail, const DWM_THUMBNAIL_PROPERTIES& properties);
    bool Unregister(HTHUMBNAIL thumbnail);

    // For tests and the picker's own checks.
    int Count() const { return static_cast<int>(thumbnails_.size()); }
    QWidget* ViewOf(HTHUMBNAIL thumbnail) const;
    HWND SourceOf(HTHUMBNAIL thumbnail) const;

private:
    struct Thumbnail {
        HWND source = 0;
        QPointer<QWidget> view;
        unsigned char opacity = 255;
        qint64 lastGrab = 0;
    };

    DwmThumbnails();
    ~DwmThumbnails() override;
    void Refresh(Thumbnail& thumbnail);
    void RefreshOldest();

    std::unique_ptr<ThumbnailGrabber> grabber_;
    std::map<HTHUMBNAIL, Thumbnail> thumbnails_;
    HTHUMBNAIL next_ = 1;
    qint64 tick_ = 0;
    QTimer timer_;
};

inline bool DwmRegisterThumbnail(HWND destination, HWND source, HTHUMBNAIL* thumbnail)
{
    return DwmThumbnails::Instance().Register(destination, source, thumbnail);
}

inline bool DwmUpdateThumbnailProperties(HTHUMBNAIL thumbnail, const DWM_THUMBNAIL_PROPERTIES* properties)
{
    return properties && DwmThumbnails::Instance().UpdateProperties(thumbnail, *properties);
}

inline bool DwmUnregisterThumbnail(HTHUMBNAIL thumbnail) { return DwmThumbnails::Instance().Unregister(thumbnail); }
