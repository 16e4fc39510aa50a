/*
 * Checks the small floating pause window: its place at the top centre of the primary screen, the
 * call its button makes to an owner, and how a drag ends at the top edge. The tests send mouse
 * events directly and read the position.
 */
#include "zrktwinclient/stream/ZRStreamFloatWin.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

class PauseOwner : public QObject {
    Q_OBJECT

public:
    int calls = 0;

public slots:
    // The float window cannot know this local class, so it has to reach the slot by its name;
    // renaming it would break the link.
    void slot_pause_and_resume() { ++calls; }
};

}  // namespace

class FloatWinTest : public QObject {
    Q_OBJECT

private slots:
    void sitsAtTheTopCentre()
    {
        ZRStreamFloatWin window(nullptr, nullptr);
        const QRect display = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window.size(), QSize(186, 50));
        QCOMPARE(window.pos(), QPoint((display.width() - 186) / 2, display.top()));
        QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    }

    void buttonCallsTheOwnerOnly()
    {
        PauseOwner owner;
        ZRStreamFloatWin owned(&owner, nullptr);
        ZRStreamFloatWin alone(nullptr, nullptr);
        owned.Form().btn_floatCntl->click();
        // Without an owner the click must simply do nothing.
        alone.Form().btn_floatCntl->click();
        QCOMPARE(owner.calls, 1);
    }

    void droppedWindowSnapsToTheTopEdge()
    {
        ZRStreamFloatWin window(nullptr, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint start = window.pos();
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(20, 20));
        // Built by hand so that the event carries the held left button. The move from (20, 20) to
        // (60, 120) shifts the window by (40, 100); releasing keeps the 40 and drops the 100.
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 120), window.mapToGlobal(QPoint(60, 120)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        QCOMPARE(window.pos(), start + QPoint(40, 100));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(window.pos(), QPoint(start.x() + 40, QGuiApplication::primaryScreen()->geometry().top()));
    }
};

QTEST_MAIN(FloatWinTest)
#include "float_win_test.moc"
