/*
 * Rewrites pixel lengths in one pass over the text: what lies between matches is copied as it is
 * and each matched number is replaced, so no length is scaled twice.
 */
#include "platform/Formkit/DPIAwareStyleSheet.h"

#include "platform/Formkit/DPIHelper.h"

#include <QRegularExpression>

QString DPIAwareStyleSheet::UpdateStyleSheetSizeMeasureByPx(const QString& styleSheet)
{
    return UpdateStyleSheetSizeMeasureByPx(styleSheet, DPIHelper::GetDevicePixelRatio());
}

QString DPIAwareStyleSheet::UpdateStyleSheetSizeMeasureByPx(const QString& styleSheet, double ratio)
{
    if (ratio == 1.0 || styleSheet.isEmpty())
        return styleSheet;
    // A length is a number not glued to a word or a colour before it
    // ("#12px" does not occur, "a1px" is no length).
    static const QRegularExpression length(QStringLiteral("(?<![\\w#./])(-?)(\\d+(?:\\.\\d+)?)px\\b"));
    QString out;
    out.reserve(styleSheet.size());
    int last = 0;
    auto it = length.globalMatch(styleSheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += styleSheet.midRef(last, match.capturedStart() - last);
        const double value = match.captured(2).toDouble();
        // The cast cuts toward zero: 15px at 1.5 gives 22.5 and is written as 22px.
        int scaled = static_cast<int>(value * ratio);
        // A ratio below 1 can cut a length to nothing: 1px at 0.5 becomes 0 and is lifted to 1,
        // while 0px stays 0.
        if (scaled == 0 && value > 0)
            scaled = 1;
        out += match.captured(1) + QString::number(scaled) + QStringLiteral("px");
        last = match.capturedEnd();
    }
    out += styleSheet.midRef(last);
    return out;
}
