/*
 * Joins a graphics scene to the view that shows it and passes calls and signals between the scene
 * and the widget's user. Pictures, start and stop go straight to the scene, whose Unlink and
 * Finish come back out as UnlinkClick and AnimationFinish.
 */
#include "zrktwinclient/windows/ZRLinkAnimationWidget.h"

#include "zrktwinclient/windows/GraphicsScene.h"

#include <QGraphicsView>

ZRLinkAnimationWidget::ZRLinkAnimationWidget(QWidget* parent)
    : QWidget(parent), scene(std::make_unique<GraphicsScene>())
{
    view = new QGraphicsView(scene.get(), this);
    view->setAlignment(Qt::AlignCenter);
    view->setStyleSheet("background: transparent");
    connect(scene.get(), &GraphicsScene::Unlink, this, &ZRLinkAnimationWidget::UnlinkClick);
    connect(scene.get(), &GraphicsScene::Finish, this, &ZRLinkAnimationWidget::AnimationFinish);
}

// Members are destroyed before the QWidget base deletes its children, so the scene would otherwise
// go while the view, a child, still pointed to it.
ZRLinkAnimationWidget::~ZRLinkAnimationWidget()
{
    // The view goes first: it must not outlive the scene it shows.
    delete view;
}

void ZRLinkAnimationWidget::AddRisingItem(const QPixmap& picture, const QSize& size)
{
    scene->AddRisingItem(picture, size);
}

void ZRLinkAnimationWidget::AddUpperLeftItem(const QPixmap& picture, const QSize& size)
{
    scene->AddUpperLeftItem(picture, size);
}

void ZRLinkAnimationWidget::AddCentreItem(const QPixmap& picture, const QSize& size)
{
    scene->AddCentreItem(picture, size);
}

void ZRLinkAnimationWidget::AddUnlinkItem(const QPixmap& picture, const QSize& size)
{
    scene->AddUnlinkItem(picture, size);
}

void ZRLinkAnimationWidget::SetRect(const QRect& rect)
{
    // One rectangle serves both as scene coordinates and as the view's place in this widget.
    scene->setSceneRect(rect);
    view->setGeometry(rect);
}

void ZRLinkAnimationWidget::Start() { scene->Start(); }

void ZRLinkAnimationWidget::Stop() { scene->Stop(); }

#include "moc_ZRLinkAnimationWidget.cpp"
