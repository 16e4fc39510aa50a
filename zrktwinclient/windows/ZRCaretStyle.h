#pragma once

#include <QCommonStyle>

// The style of a connection-code cell: the editor's own text cursor gets
// width 0, so that only the cell's own blinking bar shows.
class ZRCaretStyle : public QCommonStyle {
    Q_OBJECT
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
