/*
 * Reports a zero text-cursor width and leaves the other metrics to QCommonStyle.
 */
#include "zrktwinclient/windows/ZRCaretStyle.h"

int ZRCaretStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == QStyle::PM_TextCursorWidth)
        return 0;
    return QCommonStyle::pixelMetric(metric, option, widget);
}

#include "moc_ZRCaretStyle.cpp"
