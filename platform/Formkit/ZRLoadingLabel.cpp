/*
 * A timer advances an angle and each repaint draws the picture turned by it. Show and hide events
 * start and stop the timer; the angle is kept, so turning resumes where it stopped.
 */
#include "platform/Formkit/ZRLoadingLabel.h"

#include <QPainter>

ZRLoadingLabel::ZRLoadingLabel(QWidget* parent) : QLabel(parent)
{
    timer_.setInterval(40);
    connect(&timer_, &QTimer::timeout, this, &ZRLoadingLabel::Step);
}

void ZRLoadingLabel::SetLoading(const QString& picturePath)
{
    picture_ = QPixmap(picturePath);
    update();
}

void ZRLoadingLabel::SetRotateParam(int degreesPerStep, int millisecondsPerStep)
{
    degreesPerStep_ = degreesPerStep;
    // A QTimer with interval 0 would fire on every pass of the event loop, so zero and negative
    // values fall back to 40.
    timer_.setInterval(millisecondsPerStep > 0 ? millisecondsPerStep : 40);
}

void ZRLoadingLabel::Step()
{
    angle_ = (angle_ + degreesPerStep_) % 360;
    update();
}

void ZRLoadingLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    timer_.start();
}

void ZRLoadingLabel::hideEvent(QHideEvent* event)
{
    timer_.stop();
    QLabel::hideEvent(event);
}

void ZRLoadingLabel::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatio);
    // The origin moves to the label's centre before the rotation, and the picture is drawn from
    // minus half its size, so it turns about its own middle.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(angle_);
    painter.drawPixmap(QRectF(-size.width() / 2.0, -size.height() / 2.0, size.width(), size.height()),
                       picture_, picture_.rect());
}
