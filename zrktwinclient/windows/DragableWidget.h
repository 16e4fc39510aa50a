#pragma once

#include <QMouseEvent>
#include <QPoint>

// Lets a frameless window be dragged with the left mouse button: the
// window's mouse handlers call these three.
template <typename Window>
class DragableWidget {
protected:
    void DragPress(QMouseEvent* event)
    {
        if (event->button() != Qt::LeftButton)
            return;
        pressed_ = true;
        pressPoint_ = event->pos();
        event->accept();
    }

    void DragMove(QMouseEvent* event)
    {
        if (!pressed_ || !(event->buttons() & Qt::LeftButton))
            return;
        static_cast<Window*>(this)->move(event->globalPos() - pressPoint_);
        event->accept();
    }

    void DragRelease() { pressed_ = false; }

private:
    QPoint pressPoint_;
    bool pressed_ = false;
};
