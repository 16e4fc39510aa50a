#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the times a watched window became minimised: a minimise carried
// out and then undone in one turn still counts, as a window manager would
// have acted on it.
struct MinimiseWatch : QObject {
    int minimises = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange &&
            static_cast<QWidget*>(watched)->windowState() & Qt::WindowMinimized)
            ++minimises;
        return false;
    }
};
