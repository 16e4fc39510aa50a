#pragma once

#include <QGraphicsObject>
#include <QPixmap>
#include <QSizeF>

// One picture on the link animation's stage. A clickable item shows a
// press or hover by drawing itself at 0.6 opacity and reports a press
// followed by a release as Clicked.
class GraphicsItem : public QGraphicsObject {
    Q_OBJECT

public:
    GraphicsItem(const QPixmap& picture, const QSize& size, QGraphicsItem* parent = nullptr);
    ~GraphicsItem() override;

    void SetClickable(bool clickable);
    bool IsClickable() const { return clickable != 0; }
    bool IsHoveredOrPressed() const { return hoverOrPress != 0; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void Clicked();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    unsigned char hoverOrPress = 0;
    unsigned char clickable = 0;
    QSizeF itemSize;
    QPixmap picture;
};
