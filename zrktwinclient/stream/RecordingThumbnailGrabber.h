#pragma once

// A grabber for tests: it only paints each window in a colour of its own
// and records which windows were grabbed.
#include "zrktwinclient/stream/ThumbnailGrabber.h"

#include <set>
#include <vector>

class RecordingThumbnailGrabber : public ThumbnailGrabber {
public:
    QImage Grab(HWND window, const QSize& bounds) override;

    // A gone window gives a null image from now on.
    void SetGone(HWND window) { gone_.insert(window); }
    const std::vector<HWND>& Grabs() const { return grabs_; }
    static QColor ColourOf(HWND window);

private:
    std::vector<HWND> grabs_;
    std::set<HWND> gone_;
};
