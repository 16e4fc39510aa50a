/*
 * Drives the link animation widget as a host window would: pictures are added, the run is started,
 * and the tests look at the scene, its animations and the widget's signals. Each test builds its
 * own Stage, so no items or signal counts pass from one to the next. Items and animations are
 * reached by index in the order they were added. Tests that need a certain moment set the group's
 * clock by hand, while the tests on finishing and stopping let real time pass.
 */
#include "zrktwinclient/windows/ZRLinkAnimationWidget.h"

#include "platform/Formkit/DPIHelper.h"
#include "zrktwinclient/windows/GraphicsItem.h"
#include "zrktwinclient/windows/GraphicsScene.h"

#include <QGraphicsView>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

class LinkAnimationTest : public QObject {
    Q_OBJECT

    static QPixmap Picture()
    {
        QPixmap picture(20, 20);
        picture.fill(Qt::blue);
        return picture;
    }

    struct Stage {
        ZRLinkAnimationWidget widget;
        Stage()
        {
            widget.resize(800, 560);
            widget.SetRect(QRect(0, 0, 800, 560));
            widget.show();
        }
        GraphicsItem* Item(int i) const { return widget.Scene()->Items().at(i); }
        // Goes from item to scene to view coordinates, as mouse events are sent to the view's
        // viewport. The items move, so the point holds only for the animation time at which it was
        // taken.
        QPoint ViewPoint(GraphicsItem* item) const
        {
            return widget.View()->mapFromScene(item->mapToScene(item->boundingRect().center()));
        }
    };

private slots:
    // Qt Test calls this after each data row, also after a failed one, so the 1.5 of one row
    // cannot reach the next test.
    void cleanup() { DPIHelper::SetDevicePixelRatioOverride(0); }

    void itemsFlyToTheirEndPoints_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 1.5") << 1.5;
    }
    void itemsFlyToTheirEndPoints()
    {
        QFETCH(double, ratio);
        DPIHelper::SetDevicePixelRatioOverride(ratio);
        Stage stage;
        const QPixmap picture = Picture();
        stage.widget.AddRisingItem(picture, QSize(40, 40));
        stage.widget.AddUpperLeftItem(picture, QSize(40, 40));
        stage.widget.AddCentreItem(picture, QSize(100, 40));
        stage.widget.AddUnlinkItem(picture, QSize(40, 40));
        const auto& animations = stage.widget.Scene()->Animations();
        QCOMPARE(animations.size(), 4);
        // Scales a point given for ratio 1 and cuts it to whole pixels: at ratio 1.5, (150, 42)
        // becomes (225, 63).
        auto point = [ratio](double x, double y) { return QPointF(int(x * ratio), int(y * ratio)); };
        QCOMPARE(animations[0]->startValue().toPointF(), point(0, 560));
        QCOMPARE(animations[0]->endValue().toPointF(), point(0, 160));
        // A straight road from 560 to 160 would be at 480 after a fifth of the time, so 460 has to
        // be a key value of its own. keyValueAt finds only steps that were set and gives an
        // invalid value for others.
        QCOMPARE(animations[0]->keyValueAt(0.2).toPointF(), point(0, 460));
        QCOMPARE(animations[1]->startValue().toPointF(), point(368, 200));
        QCOMPARE(animations[1]->endValue().toPointF(), point(150, 42));
        // Only y follows the ratio here. The x stays 350, which is (800 - 100) / 2, the place that
        // centres a picture 100 wide; at ratio 1.5 the start is (350, 444).
        QCOMPARE(animations[2]->startValue().toPointF(), QPointF(350, int(296 * ratio)));
        QCOMPARE(animations[2]->endValue().toPointF(), point(226, 60));
        QCOMPARE(animations[3]->startValue().toPointF(), point(350, 422));
        QCOMPARE(animations[3]->endValue().toPointF(), point(484, 52));
        for (QPropertyAnimation* animation : animations)
            QCOMPARE(animation->duration(), 500);

        // Halfway through, the upper-left item is halfway along its road.
        stage.widget.Start();
        stage.widget.Scene()->Group()->setCurrentTime(250);
        const QPointF halfway = (point(368, 200) + point(150, 42)) / 2;
        // At ratio 1 the middle is (259, 121); at 1.5 it is (388.5, 181.5). The tolerance of one
        // pixel leaves room for rounding.
        QVERIFY((stage.Item(1)->pos() - halfway).manhattanLength() < 1.0);
    }

    void finishedRunClearsTheStageAndReports()
    {
        Stage stage;
        QSignalSpy finished(&stage.widget, &ZRLinkAnimationWidget::AnimationFinish);
        stage.widget.AddRisingItem(Picture(), QSize(20, 20));
        stage.widget.AddUnlinkItem(Picture(), QSize(20, 20));
        stage.widget.Start();
        QVERIFY(finished.wait(3000));
        // Two animations ran, but the end is reported once for the whole group.
        QCOMPARE(finished.count(), 1);
        QVERIFY(stage.widget.Scene()->Items().isEmpty());
        // The widget's own list is empty as soon as the run ends, but the graphics items are
        // deleted later. Sending the deferred deletes by hand lets the next check see the scene
        // really empty.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(stage.widget.Scene()->items().isEmpty());

        // A new run needs new items and reuses the group.
        stage.widget.AddCentreItem(Picture(), QSize(20, 20));
        stage.widget.Start();
        QVERIFY(finished.wait(3000));
        // The spy keeps counting over both runs, so the second finish makes two.
        QCOMPARE(finished.count(), 2);
    }

    void stopEndsTheRunWithoutFinish()
    {
        Stage stage;
        QSignalSpy finished(&stage.widget, &ZRLinkAnimationWidget::AnimationFinish);
        stage.widget.AddUpperLeftItem(Picture(), QSize(20, 20));
        stage.widget.Start();
        stage.widget.Stop();
        QVERIFY(stage.widget.Scene()->Items().isEmpty());
        // Longer than the 500 ms of a run, so a finish still on its way would be counted.
        QTest::qWait(700);
        QCOMPARE(finished.count(), 0);
    }

    void onlyTheUnlinkItemIsClickable()
    {
        Stage stage;
        QSignalSpy unlink(&stage.widget, &ZRLinkAnimationWidget::UnlinkClick);
        stage.widget.AddUpperLeftItem(Picture(), QSize(60, 60));
        stage.widget.AddUnlinkItem(Picture(), QSize(60, 60));
        stage.widget.Start();
        // One millisecond before the end: the items are practically at their end points but still
        // exist, as the end of the run clears them.
        stage.widget.Scene()->Group()->setCurrentTime(499);
        GraphicsItem* plain = stage.Item(0);
        GraphicsItem* unlinkItem = stage.Item(1);
        QVERIFY(!plain->IsClickable());
        QVERIFY(unlinkItem->IsClickable());

        QWidget* viewport = stage.widget.View()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, stage.ViewPoint(plain));
        QCOMPARE(unlink.count(), 0);

        QTest::mousePress(viewport, Qt::LeftButton, {}, stage.ViewPoint(unlinkItem));
        QVERIFY(unlinkItem->IsHoveredOrPressed());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, stage.ViewPoint(unlinkItem));
        QCOMPARE(unlink.count(), 1);
        QVERIFY(!unlinkItem->IsHoveredOrPressed());
    }

    void pressedUnlinkItemIsDrawnFaded()
    {
        Stage stage;
        stage.widget.AddUnlinkItem(Picture(), QSize(60, 60));
        stage.widget.Start();
        stage.widget.Scene()->Group()->setCurrentTime(499);
        GraphicsItem* item = stage.Item(0);
        QWidget* viewport = stage.widget.View()->viewport();
        const QPoint centre = stage.ViewPoint(item);
        const QColor before = viewport->grab().toImage().pixelColor(centre);
        // The centre of the item lies away from its edges, so the picture's plain blue is expected
        // there exactly.
        QCOMPARE(before, QColor(Qt::blue));
        QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
        const QColor pressed = viewport->grab().toImage().pixelColor(centre);
        QVERIFY2(pressed != before, qPrintable(pressed.name(QColor::HexArgb)));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
        // The release must bring back the very colour seen before the press, not just something
        // close to it.
        QCOMPARE(viewport->grab().toImage().pixelColor(centre), before);
    }
};

QTEST_MAIN(LinkAnimationTest)
#include "link_animation_test.moc"
