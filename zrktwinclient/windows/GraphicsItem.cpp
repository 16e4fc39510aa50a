/*
 * Draws one picture at a fixed size in a graphics scene and turns a press and release into a
 * signal. Hover and press share one flag, which the event handlers set and paint reads; each
 * change calls update() to have the item redrawn.
 */
#include "zrktwinclient/windows/GraphicsItem.h"

#include <QPainter>

GraphicsItem::GraphicsItem(const QPixmap& picture, const QSize& size, QGraphicsItem* parent)
    : QGraphicsObject(parent), itemSize(size), picture(picture)
{
}

GraphicsItem::~GraphicsItem() = default;

void GraphicsItem::SetClickable(bool clickable)
{
    this->clickable = clickable ? 1 : 0;
    // The base class ignores a press on an item that is neither selectable nor movable, and an
    // ignored press brings no release, so Clicked depends on this flag.
    setFlag(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
}

QRectF GraphicsItem::boundingRect() const { return QRectF(QPointF(0, 0), itemSize); }

void GraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (clickable && hoverOrPress)
        painter->setOpacity(0.6);
    // The picture is stretched to the item's size, whatever its own size is.
    painter->drawPixmap(QRect(0, 0, static_cast<int>(itemSize.width()), static_cast<int>(itemSize.height())),
                        picture);
}

void GraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    hoverOrPress = 1;
    update();
    QGraphicsObject::hoverEnterEvent(event);
}

void GraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    hoverOrPress = 0;
    update();
    QGraphicsObject::hoverLeaveEvent(event);
}

void GraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    hoverOrPress = 1;
    update();
    QGraphicsObject::mousePressEvent(event);
}

void GraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (hoverOrPress) {
        // The flag is cleared before the signal goes out, so the item is back at full opacity
        // until the next hover or press.
        hoverOrPress = 0;
        update();
        emit Clicked();
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

#include "moc_GraphicsItem.cpp"
