/*
 * Turns left-button presses into either a click or a sustained click. A press starts a one-shot
 * timer; whichever comes first, its timeout or the release, decides which signal that press gives.
 */
#include "platform/Formkit/ClickableLabel.h"

#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{
    sustain_.setSingleShot(true);
    sustain_.setInterval(kSustainMilliseconds);
    connect(&sustain_, &QTimer::timeout, this, [this] {
        if (!pressed_)
            return;
        sustained_ = true;
        emit SustainedClicked();
    });
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    sustained_ = false;
    sustain_.start();
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    sustain_.stop();
    event->accept();
    // A release after 1500 ms inside the label clicks; after a sustained signal, or outside, it
    // stays silent.
    if (!sustained_ && rect().contains(event->pos()))
        emit Clicked();
}
