/*
 * Feeds decoded YUV frames to a QtAV output and turns input on the widget into controller calls.
 * After a frame is handed over, the picture's rectangle is read back from the output, stored under
 * the lock and reported to the controller; mouse and pan positions are then tested against that
 * stored rectangle. The controller is called with the lock held, so it must not call back into a
 * method here that takes the lock on the same thread.
 */
#include "zrktwinclient/stream/ZRVideoRenderer.h"

#include "platform/QtAV/VideoOutput.h"
#include "zrktwinclient/Controller/AppController.h"

#include <QGestureEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPanGesture>
#include <QResizeEvent>
#include <QWheelEvent>

ZRVideoRenderer::ZRVideoRenderer(QWidget* parent) : QWidget(parent)
{
    pixelRatio_ = devicePixelRatioF();
    MakeVideoOutput();
}

ZRVideoRenderer::~ZRVideoRenderer()
{
    emit UnRegisterTouchHook();
    // The output goes before the layout that holds its widget. Destroying the layout detaches it
    // from this widget, so the QWidget destructor does not delete it again.
    videoOutput_.reset();
    layout_.reset();
}

void ZRVideoRenderer::MakeVideoOutput()
{
    layout_ = std::make_unique<QHBoxLayout>();
    layout_->setSpacing(0);
    layout_->setContentsMargins(0, 0, 0, 0);
    // QWidget refuses a second layout while it has one, so an earlier layout must be gone by now.
    setLayout(layout_.get());
    videoOutput_ = std::make_unique<QtAV::VideoOutput>(QtAV::VideoRendererId_OpenGLWidget, this);
    videoOutput_->setBackgroundColor(QColor(51, 51, 51, 255));
    if (QWidget* video = videoOutput_->widget())
        layout_->addWidget(video);
}

void ZRVideoRenderer::ResetVideoOutput()
{
    // The old widget goes with the old output, then the old layout.
    videoOutput_.reset();
    layout_.reset();
    MakeVideoOutput();
}

void ZRVideoRenderer::SetControlTarget(AppController* controller) { controlTarget_ = controller; }

void ZRVideoRenderer::RenderYuvFrame(int width, int height, uint8_t** planes, int* pitches)
{
    if (!videoOutput_)
        return;
    const QtAV::VideoFormat format(QtAV::VideoFormat::Format_YUV420P);
    QtAV::VideoFrame frame = QtAV::VideoFrame::fromGPU(format, width, height, height, planes, pitches, true, false);
    frame = frame.to(QtAV::VideoFormat::Format_YUV420P, QSize(), QRectF());
    // An unusable frame is dropped before the flag below is touched, so BeginRendering waits for a
    // valid one.
    if (!frame.isValid())
        return;
    // The exchange lets the signal out once per renderer; ResetVideoOutput does not clear the
    // flag.
    if (!firstFrameDrawn_.exchange(true))
        emit BeginRendering();
    videoOutput_->receive(frame);
    SetTouchHookRect();
}

void ZRVideoRenderer::SetTouchHookRect()
{
    if (!videoOutput_)
        return;
    std::lock_guard<std::mutex> lock(lock_);
    const QRect r = videoOutput_->videoRect();
    const qreal f = pixelRatio_;
    // Position and size are scaled and truncated separately, and the right and bottom edges are
    // exclusive sums. With a ratio of 1.5, x 10 and width 801 give left 15 and right 15 + 1201 =
    // 1216. The controller receives the unscaled rectangle instead.
    left_ = static_cast<int>(r.x() * f);
    top_ = static_cast<int>(r.y() * f);
    right_ = left_ + static_cast<int>(r.width() * f);
    bottom_ = top_ + static_cast<int>(r.height() * f);
    if (controlTarget_)
        controlTarget_->SetReverseVideoRect(r.width(), r.height(), r.x(), r.y());
}

QRect ZRVideoRenderer::StoredVideoRect() const
{
    std::lock_guard<std::mutex> lock(lock_);
    return QRect(QPoint(left_, top_), QSize(right_ - left_, bottom_ - top_));
}

bool ZRVideoRenderer::OnPictureLocked(int x, int y) const
{
    // An empty rectangle (no frame yet) holds no point.
    if (right_ <= left_ || bottom_ <= top_)
        return false;
    // The position becomes a fraction of the picture, with both edges accepted: for left 15 and
    // right 1216, x = 1216 gives exactly 1.0 and passes, while 1217 fails.
    const float fx = static_cast<float>(x - left_) / static_cast<float>(right_ - left_);
    const float fy = static_cast<float>(y - top_) / static_cast<float>(bottom_ - top_);
    return fx >= 0.0f && fx <= 1.0f && fy >= 0.0f && fy <= 1.0f;
}

void ZRVideoRenderer::FilterInputEvent(QObject*, QEvent* event)
{
    if (!event)
        return;
    std::lock_guard<std::mutex> lock(lock_);
    if (!controlTarget_)
        return;
    AppController& target = *controlTarget_;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int x = mouse->pos().x();
        const int y = mouse->pos().y();
        const Qt::MouseButton button = mouse->button();
        // A move carries no button of its own, so it is exempt from this test.
        if (event->type() != QEvent::MouseMove && button != Qt::LeftButton && button != Qt::RightButton)
            return;
        if (event->type() == QEvent::MouseButtonDblClick && button != Qt::LeftButton)
            return;
        if (!OnPictureLocked(x, y))
            return;
        // For presses and releases, anything not left is the right button, as the checks above let
        // no other through.
        const bool left = button == Qt::LeftButton;
        if (event->type() == QEvent::MouseButtonPress)
            left ? target.ReverseMouseLeftDown(x, y) : target.ReverseMouseRightDown(x, y);
        else if (event->type() == QEvent::MouseButtonRelease)
            left ? target.ReverseMouseLeftUp(x, y) : target.ReverseMouseRightUp(x, y);
        else if (event->type() == QEvent::MouseButtonDblClick)
            target.ReverseMouseDoubleClick(x, y);
        else
            target.ReverseMouseMove(x, y);
        return;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint angle = wheel->angleDelta();
        // The delta of the wheel's own direction, as a 16-bit value.
        const int delta = angle.y() != 0 ? angle.y() : angle.x();
        // The vertical angle wins when both are set: (30, 120) sends 120, and (30, 0) sends 30.
        target.ReverseMouseWheel(0, static_cast<int16_t>(delta));
        return;
    }
    case QEvent::Gesture:
        // The lock is already held and is not recursive, so GestureEvent, which takes it itself,
        // cannot be used here.
        ForwardGestureLocked(static_cast<QGestureEvent*>(event));
        return;
    default:
        return;
    }
}

void ZRVideoRenderer::GestureEvent(QGestureEvent* event)
{
    std::lock_guard<std::mutex> lock(lock_);
    ForwardGestureLocked(event);
}

void ZRVideoRenderer::ForwardGestureLocked(QGestureEvent* event)
{
    if (!event || !controlTarget_)
        return;
    auto* pan = static_cast<QPanGesture*>(event->gesture(Qt::PanGesture));
    // Only the start of a pan is used, and it is sent as a single mouse move at its hot spot.
    if (!pan || pan->state() != Qt::GestureStarted || !pan->hasHotSpot())
        return;
    const QPoint point = mapFromGlobal(pan->hotSpot().toPoint());
    if (OnPictureLocked(point.x(), point.y()))
        controlTarget_->ReverseMouseMove(point.x(), point.y());
}

void ZRVideoRenderer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    {
        std::lock_guard<std::mutex> lock(lock_);
        pixelRatio_ = devicePixelRatioF();
    }
    // Emitted after the lock is released, so a directly connected slot may call StoredVideoRect.
    // The stored rectangle itself changes only with the next frame.
    emit RendererSizeChaged(event->size());
}
