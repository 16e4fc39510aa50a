#pragma once

class QWidget;

// Screen scaling for a program that runs with Qt's own high-DPI scaling
// off: design sizes are multiplied by the primary screen's ratio of its
// logical DPI to 96.
class DPIHelper {
public:
    // The ratio (1.0 at 96 DPI, never below 1.0), or the override.
    static double GetDevicePixelRatio();
    // Tests pin the ratio; 0 returns to the screen's own.
    static void SetDevicePixelRatioOverride(double ratio);

    // Scales the widget's fixed, minimum and maximum sizes and its current
    // size by the ratio (truncated). Nothing changes at ratio 1.
    static void ResizeWidgetByDPI(QWidget* widget);

    // Marks the widget's style sheet as written in design pixels and
    // rewrites its pixel sizes for the screen (DPIAwareStyleSheet).
    static void SetDPIAwareStyleSheetFlag(QWidget* widget);
    static bool HasDPIAwareStyleSheetFlag(const QWidget* widget);
};
