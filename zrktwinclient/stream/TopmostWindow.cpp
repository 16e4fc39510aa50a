/*
 * Makes a window visible if needed, then raises it; null is ignored.
 */
#include "zrktwinclient/stream/TopmostWindow.h"

#include <QWidget>

void RaiseWindowTopmost(QWidget* window)
{
    if (!window)
        return;
    if (!window->isVisible())
        window->show();
    window->raise();
}
