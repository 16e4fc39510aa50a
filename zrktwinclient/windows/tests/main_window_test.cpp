/*
 * Tests the main window through TestWindow, which notes the window's calls, their threads and the
 * notification placements, and whose panel notes its own calls. Most tests emit a signal or call a
 * slot and then compare these records, often as a whole list, so an extra call fails too. Signals
 * sent from a std::thread stand for the controller: they are queued to the GUI thread and need a
 * running event loop before their effect shows. The thread is joined before the window it refers
 * to goes out of scope.
 */
#include "TestWindow.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "shared/messages/SessionMessages.h"
#include "ui_MainWindow.h"
#include "zrktwinclient/windows/LanguageManager.h"
#include "zrktwinclient/windows/YFTipDialog.h"
#include "zrktwinclient/windows/tests/MinimiseWatch.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <thread>


using Reports = QList<QPair<bool, int>>;
using Places = QList<QPair<int, int>>;

namespace {

// Turns the recorded std pairs into the Qt type of the data columns, so that QCOMPARE can set the
// two lists side by side.
Places Placed(const std::vector<std::pair<int, int>>& placements)
{
    Places out;
    for (const auto& placement : placements)
        out << qMakePair(placement.first, placement.second);
    return out;
}

// Clicks a button of the window's visible tip dialog once it runs.
void AnswerTipLater(QWidget* frame, const char* button, int afterMs = 50)
{
    // Has to be called before the wait it is meant to end: that call does not return while the
    // dialog is open, and the timer fires inside its event loop. With no visible dialog at that
    // moment nothing is clicked. The frame is the timer's context, so the timer dies with it.
    QTimer::singleShot(afterMs, frame, [frame, button] {
        for (YFTipDialog* dialog : frame->findChildren<YFTipDialog*>()) {
            if (dialog->isVisible()) {
                dialog->findChild<QPushButton*>(QLatin1String(button))->click();
                return;
            }
        }
    });
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // Must come before the settings are unloaded, so that the next load looks in the temporary
        // folder and not in the user's own.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        ZRConfigSys::Unload();
    }

    void signalsFromAThreadRunTheirSlotsOnTheGuiThreadInOrder()
    {
        TestWindow window;
        constexpr int kRounds = 300;
        std::thread controller([&window] {
            for (int i = 0; i < kRounds; ++i) {
                emit window.changeViewLinkError();
                emit window.setReceiverName(QString::number(i));
                INetworkMonitor::NetInfoPack info;
                info.adapter = "eth" + std::to_string(i);
                emit window.setNewestNetInfo(info);
                emit window.changeViewServerAutoDisconect();
            }
        });
        // The GUI thread is blocked here, so none of the queued slots can have run yet; all 1200
        // run in the event loop of the next line.
        controller.join();
        QTRY_COMPARE(window.calls.size(), kRounds * 4);
        for (int i = 0; i < kRounds; ++i) {
            // Each round leaves four entries, so round i starts at i * 4: round 2 fills places 8
            // to 11. The number in the name and adapter also shows that the arguments belong to
            // their own round.
            QCOMPARE(window.calls[i * 4], QStringLiteral("LinkError"));
            QCOMPARE(window.calls[i * 4 + 1], QStringLiteral("Name %1").arg(i));
            QCOMPARE(window.calls[i * 4 + 2], QStringLiteral("NetInfo eth%1").arg(i));
            QCOMPARE(window.calls[i * 4 + 3], QStringLiteral("ServerAutoDisconect"));
        }
        // The order alone would not show where the slots ran, so the thread noted for each call is
        // checked as well.
        for (QThread* thread : window.threads)
            QCOMPARE(thread, qApp->thread());
    }

    void sessionClosedClosesTheDeviceListFirst()
    {
        TestWindow window;
        window.show();
        auto grant = std::make_shared<SDK_Session::ControlGrantMessage>();
        grant->granted = true;
        window.OnSendControlGrant(grant);
        QVERIFY(window.IsControlGranted());
        QVERIFY(!window.ui_->deviceButton->isHidden());
        emit window.changeViewSessionClosed();
        // The signal is sent on the window's own thread and its slot runs within the emit, so the
        // result can be checked without an event loop.
        QVERIFY(!window.IsControlGranted());
        QVERIFY(window.ui_->deviceButton->isHidden());
        // The list holds the closing alone: the grant before it left no entry.
        QCOMPARE(window.calls, QStringList{QStringLiteral("SessionClosed")});

        window.OnSendControlGrant(grant);
        // A message whose granted field was left as constructed takes control back, just as the
        // end of the session does.
        auto withdrawn = std::make_shared<SDK_Session::ControlGrantMessage>();
        window.OnSendControlGrant(withdrawn);
        QVERIFY(!window.IsControlGranted());
        QVERIFY(window.ui_->deviceButton->isHidden());
    }

    // A report is a pair of shown or hidden and the window type. A placement is a pair of type and
    // position counted from 0, where -1 means hidden.
    void notificationWindowsStack_data()
    {
        QTest::addColumn<Reports>("reports");
        QTest::addColumn<Places>("firstPass");
        QTest::addColumn<Places>("secondPass");
        QTest::newRow("two stack")
            << Reports{{true, 101}, {true, 102}} << Places{{101, 0}, {102, 1}} << Places{{101, 0}, {102, 1}};
        // Three reports for type 0 leave one entry, and the last report decides, so it is placed
        // once at 0.
        QTest::newRow("a second report changes the entry")
            << Reports{{true, 0}, {false, 0}, {true, 0}} << Places{{0, 0}} << Places{{0, 0}};
        // The first pass hides the window and drops its entry, so the second pass has nothing left
        // to place.
        QTest::newRow("hidden at once") << Reports{{false, 102}} << Places{{102, -1}} << Places{};
        // Type 7 gets no placement of its own but still takes position 0, which puts 101 at 1 in
        // both passes.
        QTest::newRow("unknown type keeps its place")
            << Reports{{true, 7}, {true, 101}} << Places{{101, 1}} << Places{{101, 1}};
    }
    void notificationWindowsStack()
    {
        QFETCH(Reports, reports);
        QFETCH(Places, firstPass);
        QFETCH(Places, secondPass);
        TestWindow window;
        for (const auto& report : reports)
            window.OnVisibelNotifyWindowSgl(report.first, report.second);
        window.placements.clear();
        // The pass is called directly and no event loop runs in this test, so the window's own
        // timer cannot slip in another pass and spoil the lists.
        window.OnVisibelNotifyWindowTimer();
        QCOMPARE(Placed(window.placements), firstPass);
        window.placements.clear();
        window.OnVisibelNotifyWindowTimer();
        QCOMPARE(Placed(window.placements), secondPass);
    }

    void theLowerWindowHidesAndTheOtherDropsWithinOnePass()
    {
        TestWindow window;
        window.OnVisibelNotifyWindowSgl(true, 101);
        window.OnVisibelNotifyWindowSgl(true, 102);
        QTRY_VERIFY(!window.placements.empty());
        window.OnVisibelNotifyWindowSgl(false, 101);
        // Cleared after the report without running events in between, so what follows comes from
        // passes that already know 101 is to be hidden.
        window.placements.clear();
        // The window's own 100 ms timer runs the pass.
        QTRY_VERIFY_WITH_TIMEOUT(window.placements.size() >= 2, 1000);
        QCOMPARE(window.placements[0], std::make_pair(101, -1));
        // The entries are handled in order: 101 gives up position 0 first, so 102 moves down from
        // 1 in the same pass. If it moved only in the next pass, its old position 1 would show up
        // here.
        QCOMPARE(window.placements[1], std::make_pair(102, 0));
        QCOMPARE(window.NotifyQueue().Entries().size(), size_t(1));
    }

    void masterRequestWaitCancelledByTheUserEndsTheCast()
    {
        TestWindow window;
        window.resize(824, 624);
        window.show();
        window.ShowMasterRequestWait(0);  // not in master mode: nothing
        emit window.setMasterMode(true);
        // Set up ahead of the wait, which blocks until the click at 50 ms closes the dialog.
        AnswerTipLater(window.GetMainFrame(), "closeButton");
        window.ShowMasterRequestWait(0);
        // A single entry covers both waits: the one outside master mode added nothing, and the
        // cancelled one is passed on as StartPushStream.
        QCOMPARE(window.calls, QStringList{QStringLiteral("StartPushStream")});
    }

    void masterRequestWaitAnsweredByTheReceiverEndsQuietly()
    {
        TestWindow window;
        window.resize(824, 624);
        window.show();
        emit window.setMasterMode(true);
        std::thread receiver;
        // The thread is started only from within the wait, and its signal is queued to the GUI
        // thread, where the wait's own event loop delivers it.
        QTimer::singleShot(50, &window, [&] { receiver = std::thread([&] { emit window.streamPlayRespStart(); }); });
        window.ShowMasterRequestWait(0);
        // Relies on the wait lasting until the signal has arrived, as the thread has been started
        // by then. A std::thread must be joined before it is destroyed, or the program is
        // terminated.
        receiver.join();
        QVERIFY(window.calls.isEmpty());
        // The answer goes to the panel, while the window's own list stays empty: no cancel was
        // sent.
        QCOMPARE(window.panel->calls, QStringList{QStringLiteral("OnStreamPlayStarted")});

        // Taken away by the program (the stream runs): no cancel either.
        QTimer::singleShot(50, &window, [&] { window.CloseMasterRequestTip(); });
        window.ShowMasterRequestWait(0);
        QVERIFY(window.calls.isEmpty());
    }

    void tipsFromTheControllerShowWithoutBlockingAndGoWhenAnswered()
    {
        TestWindow window;
        window.resize(824, 624);
        window.show();
        std::thread controller([&] { emit window.showTip(QStringLiteral("No data from the receiver")); });
        controller.join();
        // A dialog of its own: the window's tip and notice dialogs are
        // made only when one of them is first shown.
        QTRY_COMPARE(window.GetMainFrame()->findChildren<YFTipDialog*>().size(), 1);
        // There is exactly one dialog at this point, so the front of the list exists and is the
        // notice.
        YFTipDialog* notice = window.GetMainFrame()->findChildren<YFTipDialog*>().front();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->findChild<QLabel*>(QStringLiteral("text"))->text(), QStringLiteral("No data from the receiver"));
        notice->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
        // Counts the dialog objects and not the visible ones: the notice must be deleted after the
        // click, not just hidden.
        QTRY_COMPARE(window.GetMainFrame()->findChildren<YFTipDialog*>().size(), 0);
    }

    void leftDragMovesTheWindowRightDragDoesNot()
    {
        TestWindow window;
        window.move(100, 100);
        window.show();
        const QPoint start = window.pos();
        QTest::mousePress(&window, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        // Built by hand so that the event carries the held button: for a move, the button itself
        // is NoButton and the pressed ones stand in the next argument.
        QMouseEvent rightMove(QEvent::MouseMove, QPoint(45, 25), window.mapToGlobal(QPoint(45, 25)), Qt::NoButton,
                              Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &rightMove);
        QTest::mouseRelease(&window, Qt::RightButton, Qt::NoModifier, QPoint(45, 25));
        QCOMPARE(window.pos(), start);

        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QMouseEvent leftMove(QEvent::MouseMove, QPoint(45, 25), window.mapToGlobal(QPoint(45, 25)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &leftMove);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(45, 25));
        // The pointer went from (5, 5) to (45, 25), so the window must have moved by just (40,
        // 20).
        QCOMPARE(window.pos(), start + QPoint(40, 20));
    }

    void endingAStreamBringsTheTopEdgeBack()
    {
        TestWindow window;
        window.show();
        // Puts the title bar above the screen's top edge, where the user could not reach it. Only
        // y is corrected at the end of the stream; x stays 300.
        window.move(300, -80);
        // Drops what was recorded during construction and showing, so that the mirror call found
        // below comes from the end of the stream.
        window.panel->calls.clear();
        emit window.panel->endStream();
        QCOMPARE(window.pos(), QPoint(300, 0));
        QVERIFY(window.panel->calls.contains(QStringLiteral("SetMirrorEnabled 1")));
    }

    void windowPickerTopmostAndTitleButtons()
    {
        TestWindow window;
        window.show();
        emit window.panel->getCaptureWindow();
        // The overlay covers the time between asking for the window list and its arrival.
        QVERIFY(!window.LoadingOverlay()->isHidden());
        emit window.ReponseApplicationWindowinfoSgl();
        QVERIFY(window.LoadingOverlay()->isHidden());
        QCOMPARE(window.panel->calls,
                 (QStringList{QStringLiteral("SetThumbnailHost"), QStringLiteral("ReponseApplicationWindowInfo 0")}));

        emit window.panel->showWind();
        QVERIFY(window.IsPickerTopmost());
        QVERIFY(!window.ui_->menuButton->isEnabled());
        QVERIFY(!window.ui_->miniButton->isEnabled());
        window.OnCloseButtonClick();
        // With the picker open, the close button reaches the panel as a cancelled switch.
        QVERIFY(window.panel->calls.contains(QStringLiteral("CancelCutover")));
        // Undoes what showWind did: the window is no longer kept on top, and the menu button works
        // again with its normal picture.
        emit window.panel->hideWind();
        QVERIFY(!window.IsPickerTopmost());
        QVERIFY(window.ui_->menuButton->isEnabled());
        QVERIFY(window.ui_->menuButton->styleSheet().contains(QStringLiteral("menu_normal.png")));
    }

    // The picker closing minimises the window, unless the stream ends in the
    // same turn (the toolbar's stop after a switch closes the picker's mode
    // and then brings the window forward): the window then never minimises,
    // as a window manager would carry the minimise out after the bring-forward.
    void thePickerClosingMinimisesUnlessTheStreamEndsAtOnce_data()
    {
        QTest::addColumn<bool>("streamEnds");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("picker closes") << false << true;
        QTest::newRow("picker closes as the stream ends") << true << false;
    }

    void thePickerClosingMinimisesUnlessTheStreamEndsAtOnce()
    {
        QFETCH(bool, streamEnds);
        QFETCH(bool, minimised);
        TestWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A minimise that is taken back at once would not show in the final state, so the watch
        // counts them as they happen.
        MinimiseWatch watch;
        window.installEventFilter(&watch);
        emit window.panel->hideWind();
        if (streamEnds)
            emit window.panel->endStream();
        QTRY_COMPARE(window.isMinimized(), minimised);
        // When no minimise is expected, the line above passes at once. This runs what is still
        // queued, so that a late minimise is caught by the count.
        QCoreApplication::processEvents();
        QCOMPARE(watch.minimises, minimised ? 1 : 0);
        QCOMPARE(window.isMinimized(), minimised);
    }

    void controllerThreadRectReachesThePanel()
    {
        TestWindow window;
        // No event loop runs between the join and the check, so the panel must have the rectangle
        // by the time the call returns. Handing the call over to the GUI thread would leave the
        // list empty, and waiting for that thread would hang, as it is blocked in the join.
        std::thread controller([&] { window.SetStreamWindowRect(2, 0, 0, 10, 10); });
        controller.join();
        QCOMPARE(window.panel->calls, QStringList{QStringLiteral("SetStreamWindowRect 2")});
    }

    void titleBarHelpers()
    {
        TestWindow window;
        auto* page = new QLabel(QStringLiteral("page"));
        window.AddContentWidget(page);
        QCOMPARE(window.ui_->contentFrame->layout()->objectName(), QStringLiteral("contentFrameLayout"));
        QVERIFY(window.ui_->menuButton->isHidden());
        // Declared after the window and so destroyed before it; if it was made a child of the
        // window, it leaves its parent in time and is not deleted twice.
        QWidget menu;
        // The menu is handed over as a function that makes it. Until one is set the menu button
        // stays hidden.
        window.SetMenuWidgets([&menu] { return &menu; }, nullptr, nullptr);
        QCOMPARE(window.Menu(), &menu);
        QVERIFY(menu.isHidden());
        QVERIFY(!window.ui_->menuButton->isHidden());
        // The app name and the disconnect button take turns: while linked only the button shows,
        // and StopLink swaps them back besides resetting the panel's view.
        window.ShowAppTitle(false);
        QVERIFY(!window.ui_->disconnectButton->isHidden());
        QVERIFY(window.ui_->appNameLabel->isHidden());
        window.StopLink();
        QVERIFY(window.panel->calls.contains(QStringLiteral("ResetStreamView")));
        QVERIFY(window.ui_->disconnectButton->isHidden());
        QVERIFY(!window.ui_->appNameLabel->isHidden());
        window.SetCompactTitleBar(true);
        QCOMPARE(window.ui_->titleFrame->height(), 36);
        QCOMPARE(window.ui_->closeButton->size(), QSize(36, 36));
    }

    void languageChangeRetranslatesAtOnce()
    {
        TestWindow window;
        LanguageManager::GetInstance()->SetLanguage(4);
        QCoreApplication::processEvents();
        QCOMPARE(window.ui_->disconnectButton->toolTip(), QStringLiteral("Verbindung trennen"));
        // The language manager is shared by the whole process, so its language outlives this
        // window. Ending on English leaves no German texts behind.
        LanguageManager::GetInstance()->SetLanguage(2);
        QCoreApplication::processEvents();
        QCOMPARE(window.ui_->disconnectButton->toolTip(), QStringLiteral("Disconnect"));
        QCOMPARE(window.windowTitle(), QStringLiteral("QuorvelDorud"));
    }

private:
    // A member, so that the folder the environment points to lasts for all tests; it is removed
    // together with the test object.
    QTemporaryDir config_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
