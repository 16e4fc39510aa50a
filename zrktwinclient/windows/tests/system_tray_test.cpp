/*
 * Drives the tray icon of a plain QWidget in three ways: by emitting its activation signal, by
 * triggering its menu actions and by posting messages to its message window's endpoint. The
 * effects are read from the window's visibility, the signal spies and the exit code of the event
 * loop. The tests that quit run the real loop and expect 0, while a five second timer ends a stuck
 * loop with 7. The runtime folder has to be in place before the first tray is built.
 */
#include "zrktwinclient/windows/ZRSystemTray.h"

#include "platform/Formkit/messagewindow/ZRMessageWindow.h"
#include "platform/os/AppPaths.h"
#include "platform/os/messagebus/WindowMessage.h"
#include "platform/os/messagebus/WindowMessageBus.h"
#include "zrktwinclient/windows/tests/FakeTranslator.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

// Trays and message windows are locals of their tests. An endpoint that is already taken gives no
// second listener, as the last test shows, so none may live on into the next test.
class SystemTrayTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime;

private slots:
    void initTestCase()
    {
        ::chmod(runtime.path().toUtf8().constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }

    void activationBringsTheWindowBack_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shown");
        QTest::newRow("left click") << int(QSystemTrayIcon::Trigger) << true;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
        QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << false;
    }
    void activationBringsTheWindowBack()
    {
        QFETCH(int, reason);
        QFETCH(bool, shown);
        QWidget window;
        ZRSystemTray tray(&window);
        QSignalSpy notify(&tray, &ZRSystemTray::ShowWindowNotify);
        // Leaves the window both minimized and hidden, so a click that brings it back has to undo
        // both.
        window.showMinimized();
        window.hide();
        // Emitting the signal directly takes the place of a real click, so no desktop tray is
        // needed.
        emit tray.activated(static_cast<QSystemTrayIcon::ActivationReason>(reason));
        QCOMPARE(window.isVisible(), shown);
        QCOMPARE(notify.count(), shown ? 1 : 0);
        if (shown) {
            QVERIFY(!window.isMinimized());
            QCOMPARE(notify.at(0).at(0).toBool(), true);
        }
    }

    void hideEntryHidesTheWindowOnly()
    {
        QWidget window;
        window.show();
        ZRSystemTray tray(&window);
        tray.HideAction()->trigger();
        QVERIFY(!window.isVisible());
        // The icon has to stay, as it offers the way back to the hidden window.
        QVERIFY(tray.isVisible());
        tray.ShowAction()->trigger();
        QVERIFY(window.isVisible());
    }

    void menuTextsFollowTheLanguageButNotTheToolTip()
    {
        QWidget window;
        ZRSystemTray tray(&window);
        const QString toolTip = tray.toolTip();
        // The separator at index 2 counts as an action, so four actions mean three entries.
        QCOMPARE(tray.TrayMenu()->actions().size(), 4);
        QVERIFY(tray.TrayMenu()->actions().at(2)->isSeparator());
        FakeTranslator translator;
        // Declared after the translator and so destroyed before it.
        TranslatorGuard guard(&translator);
        tray.Retranslate();
        QCOMPARE(tray.ShowAction()->text(), QString("xx:show_application"));
        QCOMPARE(tray.HideAction()->text(), QString("xx:hide_application"));
        // Two translated parts joined by a space, hence the mark "xx:" twice.
        QCOMPARE(tray.QuitAction()->text(), QString("xx:quit xx:app_name"));
        QCOMPARE(tray.toolTip(), toolTip);
    }

    void quitEndsThisProcessOnly()
    {
        // A process with this program's name that must survive the quit.
        QTemporaryDir folder;
        const QString twin = folder.filePath(QString::fromStdString(zr::os::ExecutableName()));
        QVERIFY(QFile::copy("/bin/sleep", twin));
        QProcess other;
        // Thirty seconds outlast the five second limit below, so the twin cannot end by itself
        // during the check.
        other.start(twin, {"30"});
        QVERIFY(other.waitForStarted());

        QWidget window;
        window.show();
        ZRSystemTray tray(&window);
        // Triggered from inside the loop, because a quit requested before exec() has no effect.
        QTimer::singleShot(0, tray.QuitAction(), &QAction::trigger);
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(other.state(), QProcess::Running);
        other.kill();
        other.waitForFinished();
    }

    // Tells only whether the message was posted. Delivery comes later through the event loop, so
    // callers have to wait for its effect.
    static bool Post(const std::string& endpoint, const std::string& messageName)
    {
        return zr::os::PostWindowMessage(endpoint, zr::os::RegisterWindowMessage(messageName), 0, 0);
    }

    void messageWindowPosts()
    {
        QWidget window;
        ZRSystemTray tray(&window);
        QVERIFY(tray.MessageWindow()->IsListening());
        QSignalSpy shown(&tray, &ZRSystemTray::ShowWindowNotify);
        QVERIFY(Post(ZRMessageWindow::kEndpoint, ZRMessageWindow::kShowNormalMessageName));
        QTRY_COMPARE(shown.count(), 1);
        QVERIFY(window.isVisible());

        QSignalSpy exits(tray.MessageWindow(), &ZRMessageWindow::ExitProgramSgl);
        QVERIFY(Post(ZRMessageWindow::kEndpoint, "QuorvelDorud.Reboot"));
        // An unknown name can be posted but must cause nothing. There is no event to wait for, so
        // a fixed time is given for a wrong reaction to show.
        QTest::qWait(200);
        QCOMPARE(exits.count(), 0);
        QCOMPARE(shown.count(), 1);

        // The result is dropped here; a failed post shows up as exit code 7.
        QTimer::singleShot(0, [] { Post(ZRMessageWindow::kEndpoint, ZRMessageWindow::kExitProgramMessageName); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(exits.count(), 1);
    }

    void secondMessageWindowLeavesTheFirstInPlace()
    {
        ZRMessageWindow first("MessageWindowTwin");
        // The order decides: the window built first holds the endpoint, and the later one must
        // neither listen nor take it away.
        ZRMessageWindow second("MessageWindowTwin");
        QVERIFY(first.IsListening());
        QVERIFY(!second.IsListening());
        QSignalSpy shown(&first, &ZRMessageWindow::ShowNormalSgl);
        QVERIFY(Post("MessageWindowTwin", ZRMessageWindow::kShowNormalMessageName));
        QTRY_COMPARE(shown.count(), 1);
    }
};

QTEST_MAIN(SystemTrayTest)
#include "system_tray_test.moc"
