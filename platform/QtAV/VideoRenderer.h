#pragma once

#include "platform/QtAV/VideoFrame.h"

#include <QColor>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace QtAV {

// Which kind of widget draws the frames. Every id gives the raster widget
// here: a converted picture painted with QPainter keeps up with 60 frames
// a second at 1080p without OpenGL.
using VideoRendererId = int;
constexpr VideoRendererId VideoRendererId_Widget = 1;
constexpr VideoRendererId VideoRendererId_OpenGLWidget = 2;

// What a renderer counts, for tests and the benchmark.
struct VideoRendererStatistics {
    uint64_t received = 0;    // frames handed to receive()
    uint64_t dropped = 0;     // replaced in the mailbox before they were painted
    uint64_t painted = 0;     // paint passes that drew a new frame
    uint64_t updatesPosted = 0;
    int maxWaiting = 0;       // the most frames that ever waited at once
};

// Draws frames that arrive on any thread into a widget on the GUI thread.
//
// receive() puts the frame into a one-slot mailbox: the newest frame
// replaces one still waiting (counted as dropped), and an update of the
// widget is posted only when the slot was empty, so a busy GUI thread
// never builds up a queue of frames or of paint requests. The widget's
// paint takes the waiting frame and draws it aspect-fitted and centred,
// the bars in the background colour.
class VideoRenderer {
public:
    VideoRenderer();
    virtual ~VideoRenderer();
    VideoRenderer(const VideoRenderer&) = delete;
    VideoRenderer& operator=(const VideoRenderer&) = delete;

    // The drawing widget; it belongs to the renderer until a layout or a
    // parent takes it, and goes with the renderer in any case.
    QWidget* widget() const;
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;

    // Any thread. False for a frame that holds no picture (see
    // VideoFrame::to).
    bool receive(const VideoFrame& frame);

    // Where the last frame is drawn inside the widget, from the last
    // frame's size and the widget's size; any thread. Empty before the
    // first frame or while the widget has no size.
    QRect videoRect() const;

    VideoRendererStatistics statistics() const;
    // Called on the GUI thread after every paint that drew a frame, with
    // the time the paint took.
    void setPaintTimeObserver(std::function<void(int64_t nanoseconds)> observer);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace QtAV
