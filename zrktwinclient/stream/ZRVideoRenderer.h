#pragma once

#include <QSize>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class AppController;
class QEvent;
class QGestureEvent;
class QHBoxLayout;
class QResizeEvent;

namespace QtAV {
class VideoOutput;
}

// The video area of the reverse-screen window: draws the receiver's
// decoded frames and forwards mouse presses, releases, double clicks,
// moves with a button held and wheel turns on the picture to the
// controller, as raw positions in this widget with the picture's
// rectangle told apart (SetReverseVideoRect).
//
// Threads: RenderYuvFrame (and the rectangle update it runs) on the media
// session's decoder thread; everything else on the GUI thread. The lock
// keeps the picture's rectangle consistent between them. The owner makes
// sure no frame is inside RenderYuvFrame while it replaces the video
// output or deletes the renderer.
class ZRVideoRenderer : public QWidget {
    Q_OBJECT

public:
    explicit ZRVideoRenderer(QWidget* parent = nullptr);
    ~ZRVideoRenderer() override;

    // A fresh layout and video output in place of the old ones.
    void ResetVideoOutput();
    void SetControlTarget(AppController* controller);
    // One I420 frame; the planes are the caller's and are copied once.
    void RenderYuvFrame(int width, int height, uint8_t** planes, int* pitches);
    // Every event on this widget, handed on by the owner's event filter.
    void FilterInputEvent(QObject* watched, QEvent* event);

    // The picture's rectangle as last stored, in device pixels.
    QRect StoredVideoRect() const;
    QtAV::VideoOutput* VideoOutput() const { return videoOutput_.get(); }

signals:
    void RegisterTouchHook(std::string host, ushort port, std::string localHost);
    void UnRegisterTouchHook();
    void GetTouchHookPort();
    void BeginRendering();
    void TouchStateChanged(bool enable);
    void RendererSizeChaged(QSize size);

private slots:
    void SetTouchHookRect();
    void resizeEvent(QResizeEvent* event) override;
    void GestureEvent(QGestureEvent* event);

private:
    void MakeVideoOutput();
    // Under the lock: whether (x, y) lies on the picture.
    bool OnPictureLocked(int x, int y) const;
    void ForwardGestureLocked(QGestureEvent* event);

    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    mutable std::mutex lock_;
    // The screen's pixel ratio, read on the GUI thread for the decoder's.
    qreal pixelRatio_ = 1.0;
    std::atomic<bool> firstFrameDrawn_{false};
    std::unique_ptr<QHBoxLayout> layout_;
    std::unique_ptr<QtAV::VideoOutput> videoOutput_;
    AppController* controlTarget_ = nullptr;
};
