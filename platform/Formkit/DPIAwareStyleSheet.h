#pragma once

#include <QString>

// Style sheets are written in design pixels (96 DPI). This rewrites every
// "<number>px" length for the screen's ratio (DPIHelper), truncating to
// whole pixels; other units, colours and image names stay as they are.
// A non-zero length never drops to 0.
class DPIAwareStyleSheet {
public:
    static QString UpdateStyleSheetSizeMeasureByPx(const QString& styleSheet);
    static QString UpdateStyleSheetSizeMeasureByPx(const QString& styleSheet, double ratio);
};
