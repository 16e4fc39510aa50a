/*
 * Plays a numbered picture series by swapping the label's pixmap on a timer. Init loads the frames
 * and starts, Start saves the label's own picture, and Stop puts it back. The timer runs only
 * while there are frames, which Next relies on.
 */
#include "platform/Formkit/AnimationLabel.h"

#include <QFileInfo>

namespace {
constexpr int kMostFrames = 240;
}

AnimationLabel::AnimationLabel(QWidget* parent) : QLabel(parent)
{
    connect(&timer_, &QTimer::timeout, this, &AnimationLabel::Next);
}

int AnimationLabel::Init(const QString& seriesPath, int interval)
{
    Stop();
    frames_.clear();
    const QFileInfo series(seriesPath);
    // For a/b.png the frames are a/b1.png, a/b2.png and so on; the first gap ends the series.
    const QString stem = series.path() + QLatin1Char('/') + series.completeBaseName();
    const QString suffix = series.suffix().isEmpty() ? QString() : QLatin1Char('.') + series.suffix();
    for (int n = 1; n <= kMostFrames; ++n) {
        QPixmap frame(stem + QString::number(n) + suffix);
        if (frame.isNull())
            break;
        frames_.append(frame);
    }
    timer_.setInterval(interval > 0 ? interval : 250);
    if (!frames_.isEmpty())
        Start();
    return frames_.size();
}

void AnimationLabel::Start()
{
    if (frames_.isEmpty())
        return;
    // While playing, the label shows a frame, which must not be saved as its own picture.
    if (!timer_.isActive()) {
        still_ = pixmap(Qt::ReturnByValue);
    }
    current_ = 0;
    setPixmap(frames_.front());
    timer_.start();
}

void AnimationLabel::Stop()
{
    if (!timer_.isActive())
        return;
    timer_.stop();
    if (!still_.isNull())
        setPixmap(still_);
}

void AnimationLabel::Next()
{
    current_ = (current_ + 1) % frames_.size();
    setPixmap(frames_[current_]);
}
