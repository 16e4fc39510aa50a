/*
 * Carries pictures from any thread to a widget painted on the GUI thread. receive() leaves the
 * picture in a single slot and posts an update if the slot was empty; paintEvent() empties the
 * slot, keeps the picture for later repaints and counts it. Renderer and widget meet only in
 * Shared, whose mutex guards its fields and is held briefly, never while painting or while the
 * observer runs.
 */
#include "platform/QtAV/VideoRenderer.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace QtAV {

// Owned jointly by the renderer and its widget, so the mutex is still there for whichever of them
// is destroyed last.
struct VideoRenderer::Shared {
    mutable std::mutex mutex;
    QWidget* widget = nullptr;  // cleared when the widget goes
    QImage waiting;             // the mailbox's one slot
    bool hasWaiting = false;
    QSize frameSize;
    QSize widgetSize;
    QColor background = Qt::black;
    VideoRendererStatistics statistics;
    std::function<void(int64_t)> paintObserver;
};

namespace {

// The largest rectangle of the picture's shape that fits the area, centred.
QRect FitCentred(const QSize& picture, const QSize& area)
{
    if (picture.isEmpty() || area.isEmpty())
        return QRect();
    // A 64x36 picture in a 400x180 area becomes 320x180, placed at x = (400 - 320) / 2 = 40.
    const QSize fitted = picture.scaled(area, Qt::KeepAspectRatio);
    return QRect(QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2), fitted);
}

// The widget that paints; it lives on the GUI thread.
class RasterVideoWidget : public QWidget {
public:
    explicit RasterVideoWidget(std::shared_ptr<VideoRenderer::Shared> shared) : shared_(std::move(shared))
    {
        // Every pixel is painted (picture or bars): nothing to clear first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        std::lock_guard<std::mutex> lock(shared_->mutex);
        // The widget registers itself, which is how the renderer finds it later.
        shared_->widget = this;
    }

    ~RasterVideoWidget() override
    {
        // Waits for a receive() that is posting to this widget. Afterwards widget() gives null and
        // receive() stores pictures without posting.
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->widget = nullptr;
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        // A copy of the size, so that videoRect() can answer on any thread without touching the
        // widget.
        shared_->widgetSize = event->size();
    }

    void paintEvent(QPaintEvent*) override
    {
        const auto start = std::chrono::steady_clock::now();
        bool fresh = false;
        QColor background;
        {
            std::lock_guard<std::mutex> lock(shared_->mutex);
            if (shared_->hasWaiting) {
                // Moving the image out keeps the lock short, and the emptied slot makes the next
                // receive() post an update again.
                current_ = std::move(shared_->waiting);
                shared_->waiting = QImage();
                shared_->hasWaiting = false;
                fresh = true;
            }
            background = shared_->background;
        }
        QPainter painter(this);
        const QRect target = FitCentred(current_.size(), size());
        if (target.isEmpty()) {
            painter.fillRect(rect(), background);
        } else {
            // The bars only: the picture covers the rest.
            if (target.top() > 0)
                painter.fillRect(QRect(0, 0, width(), target.top()), background);
            // QRect::bottom() is the last row inside: for top 60 and height 180 it is 239, so in a
            // widget 300 high the lower bar starts at 240 and has 300 - 239 - 1 = 60 rows.
            if (target.bottom() < height() - 1)
                painter.fillRect(QRect(0, target.bottom() + 1, width(), height() - target.bottom() - 1), background);
            if (target.left() > 0)
                painter.fillRect(QRect(0, target.top(), target.left(), target.height()), background);
            if (target.right() < width() - 1)
                painter.fillRect(QRect(target.right() + 1, target.top(), width() - target.right() - 1, target.height()),
                                 background);
            painter.drawImage(target, current_);
        }
        painter.end();
        // A repaint for another reason, such as an uncovered window or a new background, draws the
        // old picture again and is neither counted nor reported.
        if (!fresh)
            return;
        // Copied under the lock but called outside it: the mutex is not recursive, and an observer
        // that asks for statistics() would otherwise deadlock.
        std::function<void(int64_t)> observer;
        {
            std::lock_guard<std::mutex> lock(shared_->mutex);
            ++shared_->statistics.painted;
            observer = shared_->paintObserver;
        }
        if (observer)
            observer(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                         .count());
    }

private:
    std::shared_ptr<VideoRenderer::Shared> shared_;
    QImage current_;  // the picture painted last, GUI thread only
};

}  // namespace

VideoRenderer::VideoRenderer() : shared_(std::make_shared<Shared>())
{
    new RasterVideoWidget(shared_);
}

// widget() has released the mutex before the delete begins, which matters because the widget's
// destructor locks it too. If a parent has already deleted the widget, the pointer is null and
// nothing happens.
VideoRenderer::~VideoRenderer() { delete widget(); }

QWidget* VideoRenderer::widget() const
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->widget;
}

void VideoRenderer::setBackgroundColor(const QColor& color)
{
    QWidget* target = nullptr;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->background = color;
        target = shared_->widget;
    }
    // update() is called directly, not posted, so this method belongs on the GUI thread, unlike
    // receive().
    if (target)
        target->update();
}

QColor VideoRenderer::backgroundColor() const
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->background;
}

bool VideoRenderer::receive(const VideoFrame& frame)
{
    const QImage& picture = frame.image();
    // Both tests are needed: a frame that only wraps planes can be valid and still has no image.
    // Refused frames are not counted as received.
    if (!frame.isValid() || picture.isNull())
        return false;
    std::lock_guard<std::mutex> lock(shared_->mutex);
    Shared& s = *shared_;
    ++s.statistics.received;
    const bool slotWasEmpty = !s.hasWaiting;
    if (!slotWasEmpty)
        ++s.statistics.dropped;
    // QImage shares its pixels, so no picture data is copied under the lock.
    s.waiting = picture;
    s.hasWaiting = true;
    s.frameSize = picture.size();
    s.statistics.maxWaiting = std::max(s.statistics.maxWaiting, 1);
    // Posted under the lock: the widget cannot go between the check and
    // the post, and a post it does not live to see is discarded with it.
    if (slotWasEmpty && s.widget) {
        ++s.statistics.updatesPosted;
        QMetaObject::invokeMethod(s.widget, "update", Qt::QueuedConnection);
    }
    return true;
}

QRect VideoRenderer::videoRect() const
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // Follows the last frame received, which may not be painted yet.
    return FitCentred(shared_->frameSize, shared_->widgetSize);
}

VideoRendererStatistics VideoRenderer::statistics() const
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->statistics;
}

void VideoRenderer::setPaintTimeObserver(std::function<void(int64_t nanoseconds)> observer)
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->paintObserver = std::move(observer);
}

}  // namespace QtAV
