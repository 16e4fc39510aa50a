#pragma once

#include <QGraphicsScene>
#include <QList>
#include <QPoint>

class GraphicsItem;
class QParallelAnimationGroup;
class QPixmap;
class QPropertyAnimation;

// The link animation's stage: pictures fly from fixed start points to
// fixed end points (design pixels times the screen ratio), all at once in
// one parallel group. A finished run clears the stage and reports Finish.
class GraphicsScene : public QGraphicsScene {
    Q_OBJECT

public:
    static constexpr int kDurationMilliseconds = 500;

    explicit GraphicsScene(QObject* parent = nullptr);
    ~GraphicsScene() override;

    void AddRisingItem(const QPixmap& picture, const QSize& size);
    void AddUpperLeftItem(const QPixmap& picture, const QSize& size);
    void AddCentreItem(const QPixmap& picture, const QSize& size);
    // The one clickable kind: a click reports Unlink.
    void AddUnlinkItem(const QPixmap& picture, const QSize& size);

    void Start();
    // Ends a run at once and clears the stage, without Finish.
    void Stop();

    const QList<GraphicsItem*>& Items() const { return itemList; }
    const QList<QPropertyAnimation*>& Animations() const { return animationList; }
    QParallelAnimationGroup* Group() const { return group; }

signals:
    void Finish();
    void Unlink();

private:
    QPoint Scaled(double x, double y) const;
    GraphicsItem* AddItem(const QPixmap& picture, const QSize& size);
    QPropertyAnimation* CreatePosAnimation(GraphicsItem* item, const QPoint& start, const QPoint& end);
    void Clear();

    int duration = kDurationMilliseconds;
    double ratio = 1.0;
    QList<GraphicsItem*> itemList;
    QList<QPropertyAnimation*> animationList;
    QParallelAnimationGroup* group = nullptr;
};
