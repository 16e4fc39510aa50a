#pragma once

#include <QWidget>

#include <memory>

class GraphicsScene;
class QGraphicsView;

// A transparent stage for the link animation: pictures that fly into
// place together in 500 ms; the unlink picture can be clicked. The
// normal-mode window keeps one as an (inert) page of its page stack.
class ZRLinkAnimationWidget : public QWidget {
    Q_OBJECT

public:
    explicit ZRLinkAnimationWidget(QWidget* parent = nullptr);
    ~ZRLinkAnimationWidget() override;

    void AddRisingItem(const QPixmap& picture, const QSize& size);
    void AddUpperLeftItem(const QPixmap& picture, const QSize& size);
    void AddCentreItem(const QPixmap& picture, const QSize& size);
    void AddUnlinkItem(const QPixmap& picture, const QSize& size);

    // The stage's rectangle, also the view's geometry in this widget.
    void SetRect(const QRect& rect);
    void Start();
    void Stop();

    GraphicsScene* Scene() const { return scene.get(); }
    QGraphicsView* View() const { return view; }

signals:
    void AnimationFinish();
    void UnlinkClick();

private:
    std::unique_ptr<GraphicsScene> scene;
    QGraphicsView* view = nullptr;
};
