/*
 * Takes one ratio, pinned or from the primary screen, and applies it to a widget's sizes or to its
 * style sheet. Resizing leaves no mark on the widget, so a second call scales it again. The style
 * sheet is rewritten once, guarded by a property on the widget.
 */
#include "platform/Formkit/DPIHelper.h"

#include "platform/Formkit/DPIAwareStyleSheet.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <atomic>

namespace {

std::atomic<double> ratioOverride{0.0};

constexpr char kDpiAwareProperty[] = "zrDpiAwareStyleSheet";

int Scaled(int value, double ratio)
{
    // QWIDGETSIZE_MAX stands for "no limit" and must stay that.
    if (value >= QWIDGETSIZE_MAX)
        return value;
    return static_cast<int>(value * ratio);
}

QSize Scaled(const QSize& size, double ratio)
{
    return QSize(Scaled(size.width(), ratio), Scaled(size.height(), ratio));
}

}  // namespace

double DPIHelper::GetDevicePixelRatio()
{
    const double pinned = ratioOverride.load();
    if (pinned > 0)
        return pinned;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    // 144 DPI gives 1.5; 72 DPI gives 0.75, which is raised to 1.
    const double ratio = screen->logicalDotsPerInch() / 96.0;
    return ratio < 1.0 ? 1.0 : ratio;
}

void DPIHelper::SetDevicePixelRatioOverride(double ratio) { ratioOverride.store(ratio > 0 ? ratio : 0.0); }

void DPIHelper::ResizeWidgetByDPI(QWidget* widget)
{
    if (!widget)
        return;
    const double ratio = GetDevicePixelRatio();
    if (ratio == 1.0)
        return;
    // All three sizes are read before one is set, because a larger minimum can already enlarge the
    // widget and its current size would then be scaled twice.
    const QSize minimum = Scaled(widget->minimumSize(), ratio);
    const QSize maximum = Scaled(widget->maximumSize(), ratio);
    const QSize current = Scaled(widget->size(), ratio);
    widget->setMinimumSize(minimum);
    widget->setMaximumSize(maximum);
    widget->resize(current);
}

void DPIHelper::SetDPIAwareStyleSheetFlag(QWidget* widget)
{
    if (!widget || HasDPIAwareStyleSheetFlag(widget))
        return;
    // Set before the sheet changes, so a style-change handler that calls this again returns early.
    widget->setProperty(kDpiAwareProperty, true);
    widget->setStyleSheet(DPIAwareStyleSheet::UpdateStyleSheetSizeMeasureByPx(widget->styleSheet()));
}

bool DPIHelper::HasDPIAwareStyleSheetFlag(const QWidget* widget)
{
    return widget && widget->property(kDpiAwareProperty).toBool();
}
