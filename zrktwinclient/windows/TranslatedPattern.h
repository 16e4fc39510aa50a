#pragma once

#include <QString>

// A translated text with one placeholder, "%1" or a printf "%s" (a
// translation may carry either), filled with a value. The value is put in
// once and never read as a pattern itself.
inline QString FillPattern(QString pattern, const QString& value)
{
    if (pattern.contains(QLatin1String("%1")))
        return pattern.arg(value);
    const int at = pattern.indexOf(QLatin1String("%s"));
    if (at >= 0)
        pattern.replace(at, 2, value);
    return pattern;
}
