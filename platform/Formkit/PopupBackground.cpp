/*
 * Chooses between a translucent and an opaque popup by asking whether the display can blend it,
 * and returns the choice so the caller can draw to match.
 */
#include "platform/Formkit/PopupBackground.h"

#include "platform/logging/Logger.h"
#include "platform/os/windowsystem/DisplayCompositor.h"

#include <QGuiApplication>
#include <QWidget>

bool UseTranslucentBackgroundIfComposited(QWidget* popup)
{
    // Only X11 needs asking; other platforms (offscreen tests) compose.
    const bool composited = QGuiApplication::platformName() != QLatin1String("xcb") || zr::os::CompositorRunning();
    popup->setAttribute(Qt::WA_TranslucentBackground, composited);
    if (!composited) {
        ZRLOG(1, "UseTranslucentBackgroundIfComposited")
            << "no compositing manager: " << popup->metaObject()->className() << " drawn opaque";
        // The opaque popup needs its style-sheet background painted, with the palette colour
        // filled in beneath it.
        popup->setAttribute(Qt::WA_StyledBackground);
        popup->setAutoFillBackground(true);
    }
    return composited;
}
