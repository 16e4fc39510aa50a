/*
 * Cuts corners by region arithmetic: at each chosen corner, the part of a small square that lies
 * outside a circle is taken from the rectangle.
 */
#include "platform/Formkit/RoundedRegion.h"

#include <algorithm>

QRegion RoundedRegion(const QRect& rect, int radius, bool roundTop, bool roundBottom)
{
    // Half the shorter side is the limit, so corner squares cannot overlap: 100 x 10 with radius 8
    // uses 5.
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    QRegion region(rect);
    if (radius <= 0)
        return region;
    const int d = 2 * radius;
    auto round = [&](const QPoint& corner, const QPoint& circleTopLeft) {
        const QRegion square(QRect(corner, QSize(radius, radius)));
        const QRegion circle(QRect(circleTopLeft, QSize(d, d)), QRegion::Ellipse);
        region = region.subtracted(square.subtracted(circle));
    };
    if (roundTop) {
        round(rect.topLeft(), rect.topLeft());
        // QRect::right() is left + width - 1, hence the + 1.
        round(QPoint(rect.right() + 1 - radius, rect.top()), QPoint(rect.right() + 1 - d, rect.top()));
    }
    if (roundBottom) {
        round(QPoint(rect.left(), rect.bottom() + 1 - radius), QPoint(rect.left(), rect.bottom() + 1 - d));
        round(QPoint(rect.right() + 1 - radius, rect.bottom() + 1 - radius),
              QPoint(rect.right() + 1 - d, rect.bottom() + 1 - d));
    }
    return region;
}
