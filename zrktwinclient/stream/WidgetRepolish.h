#pragma once

#include <QStyle>
#include <QWidget>

// Style sheets select on dynamic properties ("state", "able", "isCheck",
// ...); Qt re-reads them only when the widget is polished again.
inline void RepolishWidget(QWidget* widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
