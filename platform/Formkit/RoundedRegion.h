#pragma once

#include <QRect>
#include <QRegion>

// The area of a rectangle whose top or bottom corners are rounded, as a
// window's mask: what an opaque window shows where a translucent one
// would draw round corners over the desktop.
QRegion RoundedRegion(const QRect& rect, int radius, bool roundTop, bool roundBottom);
