/*
 * Places a small control window at the top of the display nearest point (0, 0) and lets the left
 * button drag it. A press stores the cursor's offset from the window's corner, moves apply that
 * offset, and the release returns the window to a top edge. Both placements take their display
 * from DisplayNearest.
 */
#include "zrktwinclient/stream/ZRStreamFloatWin.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {

// The display whose area holds the point, else the nearest one.
QRect DisplayNearest(const QPoint& point)
{
    QRect best;
    long long bestDistance = -1;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        if (area.contains(point))
            return area;
        // An axis on which the point lies within the area adds nothing. For an area spanning x 0
        // to 1919, the point (2000, 500) gives dx 81, dy 0 and a squared distance of 6561.
        const int dx = point.x() < area.left() ? area.left() - point.x()
                                               : (point.x() > area.right() ? point.x() - area.right() : 0);
        const int dy = point.y() < area.top() ? area.top() - point.y()
                                              : (point.y() > area.bottom() ? point.y() - area.bottom() : 0);
        const long long distance = 1LL * dx * dx + 1LL * dy * dy;
        // The strict comparison keeps the first of equally near displays; with no screens the
        // result stays a null rectangle.
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = area;
        }
    }
    return best;
}

}  // namespace

ZRStreamFloatWin::ZRStreamFloatWin(QObject* ownerObject, QWidget* parent) : QMainWindow(parent), owner(ownerObject)
{
    ui.setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::WindowFlags(0x44c0b));

    const QRect display = DisplayNearest(QPoint(0, 0));
    move((display.width() - width()) / 2, display.top());

    if (owner)
        connect(ui.btn_floatCntl, SIGNAL(clicked()), owner, SLOT(slot_pause_and_resume()));
}

void ZRStreamFloatWin::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint offset = event->globalPos() - frameGeometry().topLeft();
    pressOffsetX = offset.x();
    pressOffsetY = offset.y();
    event->accept();
}

void ZRStreamFloatWin::mouseMoveEvent(QMouseEvent* event)
{
    // Move events report no single button, so the held set is tested.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    move(event->globalPos() - QPoint(pressOffsetX, pressOffsetY));
    event->accept();
}

void ZRStreamFloatWin::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QRect display = DisplayNearest(QCursor::pos());
    // Keeps the dragged x and replaces only y.
    move(event->globalPos().x() - event->windowPos().toPoint().x(), display.top());
}
