#pragma once

#include <QLatin1String>
#include <QString>

// The pictures of the main window's buttons, shared by its parts.
namespace MainWindowLook {

inline constexpr char kResources[] = ":/ZRKTWinClient/Resources/";

inline QString Image(const char* name) { return QLatin1String(kResources) + QLatin1String(name); }

// The normal look of a title-bar button: its picture, and the hover one.
inline QString ButtonLook(const char* button, const char* normal, const char* hover)
{
    return QStringLiteral("QPushButton#%1{border: none;border-image: url(%2);}"
                          "QPushButton#%1:hover,QPushButton#%1:pressed{border-image: url(%3);}")
        .arg(QLatin1String(button), Image(normal), Image(hover));
}

inline QString DisabledLook(const char* picture)
{
    return QStringLiteral("border-image: url(%1);").arg(Image(picture));
}

}  // namespace MainWindowLook
