/*
 * Plays a set of pictures that all move at once. Each Add method creates an item, puts it in the
 * scene and adds its position animation to the shared group; Start then runs the group. The two
 * lists record what was made for a run, so that Clear can release it when the run finishes or Stop
 * ends it early.
 */
#include "zrktwinclient/windows/GraphicsScene.h"

#include "platform/Formkit/DPIHelper.h"
#include "zrktwinclient/windows/GraphicsItem.h"

#include <QParallelAnimationGroup>
#include <QPixmap>
#include <QPropertyAnimation>

GraphicsScene::GraphicsScene(QObject* parent)
    : QGraphicsScene(parent), ratio(DPIHelper::GetDevicePixelRatio()), group(new QParallelAnimationGroup(this))
{
    connect(group, &QParallelAnimationGroup::finished, this, [this] {
        // The lists are emptied before Finish goes out, so a receiver already finds them empty.
        Clear();
        emit Finish();
    });
}

GraphicsScene::~GraphicsScene() = default;

QPoint GraphicsScene::Scaled(double x, double y) const
{
    // The products are truncated to whole pixels: at a ratio of 1.25, (226, 60) becomes (282, 75).
    return QPoint(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

GraphicsItem* GraphicsScene::AddItem(const QPixmap& picture, const QSize& size)
{
    // The item has no owner yet; the caller must pass it to addItem, which hands it to the scene.
    auto* item = new GraphicsItem(picture, size);
    itemList.append(item);
    return item;
}

void GraphicsScene::AddRisingItem(const QPixmap& picture, const QSize& size)
{
    GraphicsItem* item = AddItem(picture, size);
    addItem(item);
    QPropertyAnimation* animation = CreatePosAnimation(item, Scaled(0, 560), Scaled(0, 160));
    // The first fifth, 100 ms of the 500, covers 100 design pixels; the other 400 ms cover the
    // remaining 300, a little slower.
    animation->setKeyValueAt(0.2, QPointF(Scaled(0, 460)));
    group->addAnimation(animation);
}

void GraphicsScene::AddUpperLeftItem(const QPixmap& picture, const QSize& size)
{
    GraphicsItem* item = AddItem(picture, size);
    addItem(item);
    group->addAnimation(CreatePosAnimation(item, Scaled(368, 200), Scaled(150, 42)));
}

// The start depends on the scene's width, so the scene rectangle has to be set before this call. A
// scene 800 wide and an item 300 wide give a start x of 250.
void GraphicsScene::AddCentreItem(const QPixmap& picture, const QSize& size)
{
    GraphicsItem* item = AddItem(picture, size);
    addItem(item);
    // The start x centres the item's own width and is not scaled again.
    const QPoint start(static_cast<int>((width() - size.width()) * 0.5), static_cast<int>(296 * ratio));
    group->addAnimation(CreatePosAnimation(item, start, Scaled(226, 60)));
}

void GraphicsScene::AddUnlinkItem(const QPixmap& picture, const QSize& size)
{
    GraphicsItem* item = AddItem(picture, size);
    item->SetClickable(true);
    connect(item, &GraphicsItem::Clicked, this, &GraphicsScene::Unlink);
    addItem(item);
    group->addAnimation(CreatePosAnimation(item, Scaled(350, 422), Scaled(484, 52)));
}

QPropertyAnimation* GraphicsScene::CreatePosAnimation(GraphicsItem* item, const QPoint& start, const QPoint& end)
{
    // "pos" is a QPointF property; the points themselves are whole pixels.
    auto* animation = new QPropertyAnimation(item, "pos");
    animation->setDuration(duration);
    animation->setEndValue(QPointF(end));
    animation->setStartValue(QPointF(start));
    animationList.append(animation);
    return animation;
}

// The group is kept after a run because the same object serves the next one.
void GraphicsScene::Start() { group->start(QAbstractAnimation::KeepWhenStopped); }

void GraphicsScene::Stop()
{
    group->stop();
    Clear();
}

// Deletion is deferred because this also runs inside the group's own finished signal. A deleted
// animation leaves the group by itself, and a deleted item leaves the scene.
void GraphicsScene::Clear()
{
    for (GraphicsItem* item : itemList)
        item->deleteLater();
    for (QPropertyAnimation* animation : animationList)
        animation->deleteLater();
    itemList.clear();
    animationList.clear();
}

#include "moc_GraphicsScene.cpp"
