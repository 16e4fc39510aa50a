/*
 * Drives an ApplicationWindow toolbar against a recording window system and checks its pages,
 * border strips, timer and outgoing requests. init() installs one known window before each test,
 * and the tests then build their own toolbar, so the window system is in place first. Input
 * arrives in two ways: the tests emit the toolbar's own incoming signals (ShowSgl, HideSgl,
 * SetRect), or they send mouse and hover events to widgets of its form. Results are read back
 * through Form(), BorderWindow(), the timer and a SignalLog. The second argument of SetRect picks
 * the action, and the tables below spell out its values.
 */
#include "zrktwinclient/stream/ApplicationWindow.h"

#include "platform/os/windowsystem/RecordingWindowSystem.h"
#include "zrktwinclient/stream/DesktopWindows.h"
#include "zrktwinclient/stream/ZRMirrorToolbarMore.h"
#include "zrktwinclient/stream/tests/StreamTestSupport.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// Id of the window that init() puts on the desktop. Passing 0 in its place means that a whole
// screen is cast, for which no frame is drawn.
constexpr int kShared = 77;

// Every request signal of the toolbar, in the order it came.
class SignalLog : public QObject {
public:
    // The log is the context object of each connection, so the connections end with it. Toolbar
    // and log live on the same thread, so an entry is appended before the emitting call returns,
    // and the tests can compare the list at once without running the event loop.
    explicit SignalLog(ApplicationWindow& toolbar)
    {
        connect(&toolbar, &ApplicationWindow::CloseStream, this, [this] { log << "CloseStream"; });
        connect(&toolbar, &ApplicationWindow::CutoverStream, this, [this] { log << "CutoverStream"; });
        connect(&toolbar, &ApplicationWindow::ChangeStreamState, this,
                [this](bool stop) { log << QStringLiteral("ChangeStreamState(%1)").arg(stop ? "true" : "false"); });
        connect(&toolbar, &ApplicationWindow::CallsharedWidow, this, [this] { log << "CallsharedWidow"; });
        connect(&toolbar, &ApplicationWindow::FullScreenChange, this, [this] { log << "FullScreenChange"; });
        connect(&toolbar, &ApplicationWindow::TouchBackChange, this,
                [this](bool on) { log << QStringLiteral("TouchBackChange(%1)").arg(on ? "true" : "false"); });
        connect(&toolbar, &ApplicationWindow::AspectRatioChange, this,
                [this](bool on) { log << QStringLiteral("AspectRatioChange(%1)").arg(on ? "true" : "false"); });
        connect(&toolbar, &ApplicationWindow::ClarityChange, this,
                [this](int clarity) { log << QStringLiteral("ClarityChange(%1)").arg(clarity); });
    }
    QStringList log;
};

QString State(const QWidget* widget, const char* property) { return widget->property(property).toString(); }

// Sends a release without a press before it, because the toolbar's buttons act on the release
// alone.
void Release(QWidget* widget) { QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(5, 5)); }

// True only when all four strips are shown. A false result therefore means that at least one is
// hidden, not that all are; a test that needs the stronger statement loops over the sides itself.
bool BordersVisible(const ApplicationWindow& toolbar)
{
    for (int side = 0; side < 4; ++side)
        if (!toolbar.BorderWindow(side)->isVisible())
            return false;
    return true;
}

}  // namespace

class ApplicationWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest calls init() before each test function and before each row of a data table, so no
        // window list, recorded move or setting folder carries over from one row to the next.
        config_ = std::make_unique<ScopedConfigFolder>();
        windows_ = std::make_shared<zr::os::RecordingWindowSystem>();
        zr::os::WindowInfo shared;
        shared.id = kShared;
        shared.title = "Slides";
        // The order is left, top, right, bottom, so this window is 900 - 100 = 800 wide and 720 -
        // 120 = 600 high. The expected frame positions below are worked out from these numbers.
        shared.bounds = {100, 120, 900, 720};
        windows_->SetWindows({shared});
        SetDesktopWindows(windows_);
    }

    void cleanup()
    {
        // Runs after the test function has returned, when its local toolbar is already destroyed,
        // so no toolbar is alive while the window system is taken away.
        SetDesktopWindows(nullptr);
        config_.reset();
    }

    void startsHiddenOnTheSmallBar()
    {
        ApplicationWindow toolbar;
        QCOMPARE(toolbar.windowTitle(), QStringLiteral("PQMToolTitle"));
        QCOMPARE(toolbar.objectName(), QStringLiteral("PQMToolTitle"));
        // Masked comparison: these bits must be set, but further flags are allowed. The borders'
        // flags in noticeTable() are compared exactly instead.
        QVERIFY((toolbar.windowFlags() & Qt::WindowFlags(0x40040C41)) == Qt::WindowFlags(0x40040C41));
        QVERIFY(toolbar.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!toolbar.isVisible());
        // Page 1 of the stack is the small folded bar, page 0 the large one with the buttons.
        QCOMPARE(toolbar.Form().stackedWidget->currentIndex(), 1);
        QCOMPARE(State(toolbar.Form().icon_cutover, "state"), QStringLiteral("able"));
        QCOMPARE(State(toolbar.Form().label_small_cast, "state"), QStringLiteral("casting"));
        for (int side = 0; side < 4; ++side) {
            QWidget* border = toolbar.BorderWindow(side);
            QVERIFY(border && border->isWindow() && !border->isVisible());
            // The strips exist from the start as windows of their own but have no size until a
            // shared window is known.
            QCOMPARE(border->size(), QSize(0, 0));
            QCOMPARE(border->windowTitle(), QStringLiteral("PQMToolTitle_BlueBorder"));
        }
        QVERIFY(toolbar.MorePopup() && !toolbar.MorePopup()->isVisible());
    }

    void showsAtTopCentreAndCollapsesAfterThreeSeconds()
    {
        ApplicationWindow toolbar;
        // The signal is the toolbar's own entrance for showing itself. Its handler runs inside the
        // emit, so the checks can follow directly.
        emit toolbar.ShowSgl();
        QVERIFY(toolbar.isVisible());
        QVERIFY(toolbar.IsActive());
        QCOMPARE(toolbar.Form().stackedWidget->currentIndex(), 0);
        const int available = QGuiApplication::primaryScreen()->availableGeometry().width();
        // The product is cut to a whole pixel: with 1920 available and a bar 601 wide, 659.5
        // becomes 659. The top is 0.
        QCOMPARE(toolbar.pos(), QPoint(static_cast<int>((available - toolbar.width()) * 0.5), 0));
        QVERIFY(toolbar.CollapseTimer().isActive());
        QCOMPARE(toolbar.CollapseTimer().interval(), 3000);
        // Still open after 2.5 s, then folded within another 1.5 s. The two checks enclose the 3 s
        // interval with room for a slow machine on the late side.
        QTest::qWait(2500);
        QCOMPARE(toolbar.Form().stackedWidget->currentIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(toolbar.Form().stackedWidget->currentIndex(), 1, 1500);
        QVERIFY(!toolbar.CollapseTimer().isActive());
        QVERIFY(toolbar.isVisible());

        // Hover events are sent by hand, so the test does not depend on where the real pointer is.
        // Entering the middle of the small bar unfolds it again.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(toolbar.Form().frame_small_middle, &enter);
        QCOMPARE(toolbar.Form().stackedWidget->currentIndex(), 0);
    }

    void hoverHoldsTheBarOpen()
    {
        ApplicationWindow toolbar;
        emit toolbar.ShowSgl();
        QWidget* bar = toolbar.Form().widget_big_toolbar;
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(bar, &enter);
        // Entering stops the timer and leaving starts it again, so the bar cannot fold under the
        // pointer.
        QVERIFY(!toolbar.CollapseTimer().isActive());
        QCoreApplication::sendEvent(bar, &leave);
        QVERIFY(toolbar.CollapseTimer().isActive());

        // With the popup open, leaving does not start the collapse; closing
        // the popup does.
        Release(toolbar.Form().frame_more);
        QVERIFY(toolbar.MorePopup()->isVisible());
        // The leave above had started the timer, so opening the popup has to stop it.
        QVERIFY(!toolbar.CollapseTimer().isActive());
        QCoreApplication::sendEvent(bar, &leave);
        QVERIFY(!toolbar.CollapseTimer().isActive());
        // Losing activation is how the popup learns that the user has turned to another window. It
        // closes itself, and the toolbar takes that as the start of the collapse.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(toolbar.MorePopup(), &deactivate);
        QVERIFY(!toolbar.MorePopup()->isVisible());
        QVERIFY(toolbar.CollapseTimer().isActive());
    }

    void pauseSwitchCloseSequence()
    {
        ApplicationWindow toolbar;
        SignalLog record(toolbar);
        emit toolbar.ShowSgl();
        // Notice 1 names the shared window and shows its frame. The coordinates are all 0 here,
        // since the frame is placed from the window system's bounds.
        emit toolbar.SetRect(kShared, 1, 0, 0, 0, 0);
        QVERIFY(BordersVisible(toolbar));
        const auto& ui = toolbar.Form();

        Release(ui.frame_pause);
        QVERIFY(toolbar.IsPaused());
        QCOMPARE(State(ui.icon_pause, "state"), QStringLiteral("play"));
        // An initializer list needs one element type, hence the casts from the different label and
        // frame classes.
        for (QWidget* widget : {static_cast<QWidget*>(ui.label_big_cast), static_cast<QWidget*>(ui.label_small_cast),
                                static_cast<QWidget*>(ui.frame_big_middle),
                                static_cast<QWidget*>(ui.label_big_cast_title)})
            QCOMPARE(State(widget, "state"), QStringLiteral("pausing"));
        // No translator is installed, so labels show the untranslated source texts. The button
        // names the next action (resume) while the title names the present state (paused).
        QCOMPARE(ui.label_pause->text(), QStringLiteral("applicationwindow_hover_resume"));
        QCOMPARE(ui.label_big_cast_title->text(), QStringLiteral("mirror_pause"));
        QVERIFY(!BordersVisible(toolbar));

        Release(ui.frame_pause);
        QVERIFY(!toolbar.IsPaused());
        QCOMPARE(State(ui.icon_pause, "state"), QStringLiteral("pause"));
        QCOMPARE(ui.label_small_cast_title->text(), QStringLiteral("content_screening"));
        QVERIFY(BordersVisible(toolbar));

        Release(ui.frame_switch_window);
        QVERIFY(toolbar.IsSwitching());
        QCOMPARE(State(ui.icon_cutover, "state"), QStringLiteral("disable"));
        QCOMPARE(ui.frame_switch_window->cursor().shape(), Qt::ForbiddenCursor);
        // A second press while the switch is still running must be ignored; the log at the end
        // holds a single CutoverStream.
        Release(ui.frame_switch_window);

        // Paused while the switch runs: finishing it resumes without a
        // stream-state report.
        Release(ui.frame_pause);
        toolbar.EndCutover(true);
        QVERIFY(!toolbar.IsSwitching());
        QVERIFY(!toolbar.IsPaused());
        QCOMPARE(State(ui.icon_cutover, "state"), QStringLiteral("able"));
        QCOMPARE(ui.frame_switch_window->cursor().shape(), Qt::PointingHandCursor);

        Release(ui.frame_close);
        QVERIFY(!toolbar.IsActive());
        QVERIFY(!toolbar.isVisible());
        QVERIFY(!BordersVisible(toolbar));

        // Resuming asks for the shared window before it reports ChangeStreamState(false). After
        // the second pause only CallsharedWidow stands before CloseStream: EndCutover() clears the
        // pause without a ChangeStreamState(false).
        QCOMPARE(record.log, (QStringList{"ChangeStreamState(true)", "CallsharedWidow", "ChangeStreamState(false)",
                                            "CutoverStream", "ChangeStreamState(true)", "CallsharedWidow",
                                            "CloseStream"}));
    }

    void noticeTable_data()
    {
        // QtTest requires each value of a row to have exactly its column's type, so even an empty
        // expectation is streamed as a QStringList.
        QTest::addColumn<int>("itype");
        QTest::addColumn<bool>("pausedBefore");
        QTest::addColumn<bool>("toolbarShown");
        QTest::addColumn<bool>("borderShown");
        QTest::addColumn<bool>("pausedAfter");
        QTest::addColumn<bool>("activeAfter");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        QTest::newRow("1 shows both") << 1 << false << true << true << false << true << none;
        // Compare with notice 9: during a pause, notice 1 leaves the frame hidden, while notice 9
        // shows it although the pause goes on.
        QTest::newRow("1 while paused") << 1 << true << true << false << true << true << none;
        QTest::newRow("2 closes") << 2 << false << false << false << false << false << QStringList{"CloseStream"};
        QTest::newRow("3 pauses") << 3 << false << true << false << true << true
                                  << QStringList{"ChangeStreamState(true)"};
        QTest::newRow("4 frame leaves the top") << 4 << false << true << true << false << true << none;
        QTest::newRow("5 frame not topmost") << 5 << false << true << true << false << true << none;
        QTest::newRow("6 hides the frame") << 6 << false << true << false << false << true << none;
        QTest::newRow("7 closes") << 7 << false << false << false << false << false << QStringList{"CloseStream"};
        QTest::newRow("8 hides both") << 8 << false << false << false << false << true << none;
        QTest::newRow("9 shows both") << 9 << false << true << true << false << true << none;
        QTest::newRow("9 shows both while paused") << 9 << true << true << true << true << true << none;
        // Notices 3 and 10 both pause and hide the frame, but only 3 also sends a request.
        QTest::newRow("10 pauses quietly") << 10 << false << true << false << true << true << none;
        QTest::newRow("11 resumes") << 11 << true << true << true << false << true
                                    << QStringList{"CallsharedWidow", "ChangeStreamState(false)"};
        // An unknown number changes nothing. The frame is hidden because ShowSgl alone, without a
        // shared window, has not shown it.
        QTest::newRow("12 is nothing") << 12 << false << true << false << false << true << none;
    }

    void noticeTable()
    {
        QFETCH(int, itype);
        QFETCH(bool, pausedBefore);
        QFETCH(bool, toolbarShown);
        QFETCH(bool, borderShown);
        QFETCH(bool, pausedAfter);
        QFETCH(bool, activeAfter);
        QFETCH(QStringList, expected);
        ApplicationWindow toolbar;
        emit toolbar.ShowSgl();
        // Notice 10 is used for the setup because it pauses without a request. The log is attached
        // afterwards, so it holds only what the notice under test causes.
        if (pausedBefore)
            emit toolbar.SetRect(kShared, 10, 0, 0, 0, 0);
        SignalLog log(toolbar);

        // Notice 7 is sent without a window id, unlike the other rows.
        emit toolbar.SetRect(itype == 7 ? 0 : kShared, itype, 1, 2, 3, 4);
        QCOMPARE(log.log, expected);
        QCOMPARE(toolbar.isVisible(), toolbarShown);
        QCOMPARE(BordersVisible(toolbar), borderShown);
        QCOMPARE(toolbar.IsPaused(), pausedAfter);
        QCOMPARE(toolbar.IsActive(), activeAfter);
        // Qt hides a window when setWindowFlags() is called on it, so a change of flags has to be
        // followed by a show for the borderShown column of these two rows to hold.
        if (itype == 4 || itype == 5)
            for (int side = 0; side < 4; ++side)
                QCOMPARE(toolbar.BorderWindow(side)->windowFlags(), Qt::WindowFlags(0x40000C41));
    }

    void frameSurroundsTheSharedWindow()
    {
        ApplicationWindow toolbar;
        emit toolbar.ShowSgl();
        emit toolbar.SetRect(kShared, 1, 0, 0, 0, 0);
        // The window is 800 x 600 at (100, 120).
        QCOMPARE(toolbar.BorderWindow(0)->geometry(), QRect(95, 118, 5, 604));
        // The strips are 5 thick and lie outside the window. The top one starts at 100 - 5 = 95
        // and 120 - 5 = 115 and is 800 + 2 * 5 = 810 wide, so it covers both corners.
        QCOMPARE(toolbar.BorderWindow(1)->geometry(), QRect(95, 115, 810, 5));
        // The side strips start 2 above the window (120 - 2 = 118) and are 600 + 2 * 2 = 604 high,
        // so they reach 2 pixels into the top and bottom strips and leave no gap at the corners.
        QCOMPARE(toolbar.BorderWindow(2)->geometry(), QRect(900, 118, 5, 604));
        QCOMPARE(toolbar.BorderWindow(3)->geometry(), QRect(95, 720, 810, 5));
    }

    // Without ShowSgl the toolbar is not active: notice 3 neither pauses nor sends a request. The
    // window id and the strips' geometry are still taken over, so they are right when the toolbar
    // is shown later.
    void inactiveNoticesOnlyMoveTheFrame()
    {
        ApplicationWindow toolbar;
        SignalLog log(toolbar);
        emit toolbar.SetRect(kShared, 1, 0, 0, 0, 0);
        emit toolbar.SetRect(kShared, 3, 0, 0, 0, 0);
        QVERIFY(!toolbar.isVisible());
        QVERIFY(!BordersVisible(toolbar));
        QVERIFY(log.log.isEmpty());
        QCOMPARE(toolbar.SharedWindow(), kShared);
        QCOMPARE(toolbar.BorderWindow(1)->geometry(), QRect(95, 115, 810, 5));
    }

    // Sends the showing notices 1 and 9, then a pause and a resume, all with id 0. Resuming is
    // included because it brings the frame back for a window.
    void desktopCastingNeverShowsAFrame()
    {
        ApplicationWindow toolbar;
        emit toolbar.ShowSgl();
        emit toolbar.SetRect(0, 1, 0, 0, 0, 0);
        emit toolbar.SetRect(0, 9, 0, 0, 0, 0);
        emit toolbar.SetRect(0, 3, 0, 0, 0, 0);
        emit toolbar.SetRect(0, 11, 0, 0, 0, 0);
        QVERIFY(toolbar.isVisible());
        for (int side = 0; side < 4; ++side)
            QVERIFY(!toolbar.BorderWindow(side)->isVisible());
    }

    void resumingBringsAWindowBackOnScreen()
    {
        zr::os::WindowInfo offScreen;
        offScreen.id = kShared;
        // An 800 x 600 window whose left edge lies 50 pixels outside the screen.
        offScreen.bounds = {-50, 300, 750, 900};
        windows_->SetWindows({offScreen});
        ApplicationWindow toolbar;
        emit toolbar.ShowSgl();
        emit toolbar.SetRect(kShared, 1, 0, 0, 0, 0);
        // Neither the first notice nor the pause may move the user's window; the move belongs to
        // resuming.
        QVERIFY(windows_->Moves().empty());
        Release(toolbar.Form().frame_pause);
        QVERIFY(windows_->Moves().empty());
        Release(toolbar.Form().frame_pause);
        const auto moves = windows_->Moves();
        QCOMPARE(moves.size(), size_t(1));
        QCOMPARE(moves[0].first, zr::os::WindowId(kShared));
        // The size is kept and the window goes to the origin on both axes, although only its x was
        // outside: y 300 becomes 0 as well.
        QVERIFY(moves[0].second == (zr::os::WindowRect{0, 0, 800, 600}));
        // Whatever was requested in between, the last request must leave the window not topmost,
        // or it would stay above the user's other windows.
        const auto topmost = windows_->TopmostRequests();
        QVERIFY(!topmost.empty() && topmost.back() == std::make_pair(zr::os::WindowId(kShared), false));
    }

    void touchAndFullScreenButtons()
    {
        ApplicationWindow toolbar;
        SignalLog log(toolbar);
        emit toolbar.ShowSgl();
        const auto& ui = toolbar.Form();
        toolbar.SetTouchBackState(true);
        Release(ui.frame_touch);
        toolbar.SetTouchBackState(false);
        Release(ui.frame_touch);
        // The press asked for "on" but the icon still says "off". A press only sends the opposite
        // of the current state; the icon changes when the owner answers with SetTouchBackState().
        QCOMPARE(State(ui.icon_touch, "switch"), QStringLiteral("off"));

        toolbar.SetToolbarTouchEnabled(false);
        QCOMPARE(State(ui.icon_touch, "able"), QStringLiteral("false"));
        QCOMPARE(ui.frame_touch->cursor().shape(), Qt::ForbiddenCursor);
        Release(ui.frame_touch);
        // Two switches govern the button. Setting this one back is not enough; it works again
        // after SetTouchBackEnabled(true) as well.
        toolbar.SetToolbarTouchEnabled(true);
        QVERIFY(!toolbar.IsTouchEnabled());
        toolbar.SetTouchBackEnabled(true);
        QVERIFY(toolbar.IsTouchEnabled());
        QCOMPARE(State(ui.icon_touch, "able"), QStringLiteral("true"));

        toolbar.SetFullScreenEnabled(false);
        Release(ui.frame_full_screen);
        toolbar.SetFullScreenEnabled(true);
        // False means that the button now offers the way back from full screen, so icon and label
        // change to "narrow" and split screen. The press made while the button was disabled leaves
        // no entry in the log.
        toolbar.SetFullScreenButton(false);
        QCOMPARE(State(ui.icon_full_screen, "state"), QStringLiteral("narrow"));
        QCOMPARE(ui.label_full_screen->text(), QStringLiteral("applicationwindow_split_screen"));
        Release(ui.frame_full_screen);

        // The popup has no link to the stream of its own; the toolbar passes its signals on with
        // the same values.
        emit toolbar.MorePopup()->ClarityChange(2);
        emit toolbar.MorePopup()->AspectRatioChange(true);
        QCOMPARE(log.log, (QStringList{"TouchBackChange(false)", "TouchBackChange(true)", "FullScreenChange",
                                       "ClarityChange(2)", "AspectRatioChange(true)"}));
    }

    // Pause and full screen are put in their non-default states first. A retranslation that merely
    // restored the form's initial texts would show "pause" on a paused stream, so these labels
    // have to be set again from the state.
    void languageChangeKeepsLabelsInStep()
    {
        ApplicationWindow toolbar;
        emit toolbar.ShowSgl();
        Release(toolbar.Form().frame_pause);
        toolbar.SetFullScreenButton(false);
        toolbar.OnLanguageChanged();
        QCOMPARE(toolbar.Form().label_pause->text(), QStringLiteral("applicationwindow_hover_resume"));
        QCOMPARE(toolbar.Form().label_full_screen->text(), QStringLiteral("applicationwindow_split_screen"));
        QCOMPARE(toolbar.Form().label_big_cast_title->text(), QStringLiteral("mirror_pause"));
        QCOMPARE(toolbar.windowTitle(), QStringLiteral("PQMToolTitle"));
    }

    // Hiding differs from closing: the toolbar stays active, so notice 9 can bring back both bar
    // and frame. The timer must stop, as there is no visible bar to fold.
    void hideKeepsItActiveForLaterNotices()
    {
        ApplicationWindow toolbar;
        emit toolbar.ShowSgl();
        emit toolbar.HideSgl();
        QVERIFY(!toolbar.isVisible());
        QVERIFY(toolbar.IsActive());
        QVERIFY(!toolbar.CollapseTimer().isActive());
        emit toolbar.SetRect(kShared, 9, 0, 0, 0, 0);
        QVERIFY(toolbar.isVisible());
        QVERIFY(BordersVisible(toolbar));
    }

    void theFrameFollowsTheCastWindowAndHidesWhileItIsMinimised()
    {
        ApplicationWindow toolbar;
        toolbar.SetSharedWindow(kShared);
        emit toolbar.ShowSgl();
        QVERIFY(BordersVisible(toolbar));
        QCOMPARE(toolbar.BorderWindow(1)->geometry(), QRect(95, 115, 810, 5));
        zr::os::WindowInfo shared;
        shared.id = kShared;
        shared.title = "Slides";
        shared.bounds = {300, 200, 1100, 800};
        windows_->SetWindows({shared});
        // The toolbar is not told about the new bounds, so the test waits until it has picked them
        // up: 300 - 5 = 295 and 200 - 5 = 195. The next strip is then checked without waiting, as
        // the strips have to move together.
        QTRY_COMPARE(toolbar.BorderWindow(1)->geometry(), QRect(295, 195, 810, 5));
        QCOMPARE(toolbar.BorderWindow(0)->geometry(), QRect(295, 198, 5, 604));
        shared.minimized = true;
        windows_->SetWindows({shared});
        QTRY_VERIFY(!toolbar.BorderWindow(0)->isVisible());
        shared.minimized = false;
        windows_->SetWindows({shared});
        QTRY_VERIFY(BordersVisible(toolbar));
        // A screen has no frame.
        toolbar.SetSharedWindow(0);
        QVERIFY(!toolbar.BorderWindow(0)->isVisible());
    }

    // The main window back from the taskbar: the bar opens for a moment,
    // unless it would cover the main window (its title bar's buttons lie
    // under the bar's right end), where it folds at once, open or not.
    void mainWindowStateExpandsTheBar_data()
    {
        QTest::addColumn<bool>("openBefore");
        QTest::addColumn<bool>("underTheBar");
        QTest::newRow("folded, main window below the bar") << false << false;
        QTest::newRow("folded, main window under the bar") << false << true;
        QTest::newRow("open, main window under the bar") << true << true;
    }

    void mainWindowStateExpandsTheBar()
    {
        QFETCH(bool, openBefore);
        QFETCH(bool, underTheBar);
        ApplicationWindow toolbar;
        emit toolbar.ShowSgl();
        // Hides the bar first. Notice 9 shows it again below, after the main window's state has
        // been set.
        emit toolbar.SetRect(0, 8, 0, 0, 0, 0);
        toolbar.SetMainWindowState(1);
        QVERIFY(toolbar.CollapseTimer().isActive());
        emit toolbar.SetRect(0, 9, 0, 0, 0, 0);
        // Waits for the regular 3 s collapse, so that the folded rows start from a bar that folded
        // by itself.
        if (!openBefore)
            QTRY_COMPARE_WITH_TIMEOUT(toolbar.Form().stackedWidget->currentIndex(), 1, 4000);
        const QRect bar = toolbar.geometry();
        // The covered case overlaps the last 100 pixels or so of the bar's right end. The other
        // one starts 120 below the bar's top and stays clear of it.
        const QRect mainWindow = underTheBar ? QRect(bar.right() - 100, 10, 400, 300)
                                             : QRect(bar.left(), bar.top() + 120, 400, 300);
        toolbar.SetMainWindowState(0, mainWindow);
        QCOMPARE(toolbar.Form().stackedWidget->currentIndex(), underTheBar ? 1 : 0);
        QCOMPARE(toolbar.CollapseTimer().isActive(), !underTheBar);
        // The mask is in the bar's own coordinates, so it is moved to the screen position before
        // the comparison. A mask limits mouse input as well as painting, so outside it clicks
        // reach the main window.
        if (underTheBar)
            QVERIFY(!toolbar.mask().boundingRect().translated(toolbar.pos()).intersects(mainWindow));
    }

private:
    std::unique_ptr<ScopedConfigFolder> config_;
    // Shared with the desktop access installed in init(). The tests keep their own pointer to
    // change the window list while a toolbar is running and to read the recorded moves.
    std::shared_ptr<zr::os::RecordingWindowSystem> windows_;
};

// Creates the application object that widgets need and runs the test slots. The generated file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ApplicationWindowTest)
#include "application_window_test.moc"
