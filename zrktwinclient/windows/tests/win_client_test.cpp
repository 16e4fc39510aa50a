/*
 * Tests the main window's behaviour by typing, clicking and emitting its signals, then comparing
 * page numbers, focus, cell states and a log of calls. The window is a test double that writes
 * down the calls it would make, such as "code ..." for a link, "pause" and "resume" for discovery,
 * and answers questions and probes from plain fields. Most tests build a Fixture, bring the window
 * to a starting page, clear the log, trigger one event and read what was logged since. Signals and
 * receiver lists are often sent from a second thread, so results are awaited with the QTRY macros
 * where delivery is queued. Settings are shared by the whole process and live in a temporary home,
 * with the code mode reset before each test.
 */
#include "zrktwinclient/windows/tests/WatchedWinClient.h"

#include "ui_ZRKTWinClient.h"
#include "ui_ZRSettingDialog.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/windows/PinCodeLineEdit.h"
#include "zrktwinclient/windows/ZRMainMenu.h"
#include "zrktwinclient/windows/ZRServiceDiscoveryItem.h"
#include "zrktwinclient/windows/ZRSettingDialog.h"
#include "zrktwinclient/update/YFUpdateDialog.h"
#include "zrktwinclient/ZRCheckUpdateDialog/ZRCheckUpdateDialog.h"
#include "shared/messages/SessionMessages.h"
#include "zrktwinclient/windows/tests/FakeTranslator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <thread>

Q_DECLARE_METATYPE(ZRKTWinClient::Page)

class WinClientTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // A fresh window for one test, shown and active before the test goes on. Key presses are sent
    // to the application's focus widget, which needs an active window.
    struct Fixture {
        WatchedWinClient window;
        Fixture()
        {
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        Ui::ZRKTWinClient* ui() { return window.Form(); }
        PinCodeLineEdit* Cell(int i) { return window.NumberEdit(i); }
        // The focus widget is looked up anew for each character, because a filled cell passes the
        // focus to the next one. With one widget kept for the whole text, all characters would go
        // to the first cell.
        void Type(const QString& text)
        {
            for (QChar c : text)
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
        }
        // True when all nine cells match, the last three included although they are hidden in the
        // six-character mode. CellsEnabled(false) thus means "all disabled", not the opposite of
        // CellsEnabled(true).
        bool CellsEnabled(bool enabled)
        {
            for (int i = 0; i < 9; ++i) {
                if (Cell(i)->isEnabled() != enabled)
                    return false;
            }
            return true;
        }
        bool CellsEmpty()
        {
            for (int i = 0; i < 9; ++i) {
                if (!Cell(i)->text().isEmpty())
                    return false;
            }
            return true;
        }
        // Needs the six-character mode, empty cells and the focus in the first one. The sixth
        // character starts the link; the log is then cleared so that a test sees just the calls
        // that follow.
        void ToLinking()
        {
            Type("ab12cd");
            QCOMPARE(window.CurrentPage(), int(ZRKTWinClient::PageLinking));
            window.ClearCalls();
        }
        // Handles the events already waiting, without blocking for new ones. It is used before
        // checks that something did not happen.
        void Flush() { QCoreApplication::processEvents(); }
    };

private slots:
    void initTestCase()
    {
        // Redirected before any setting is read or written, so the tests work in the temporary
        // folder.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
        // Fixes the scale at 1, since some tests compare exact sizes such as 800 by 560.
        DPIHelper::SetDevicePixelRatioOverride(1.0);
    }
    // Runs before each test and each data row, so a mode stored by one row does not reach the
    // next. A row that needs the nine-character mode sets it before building its Fixture.
    void init()
    {
        ZRConfigSys::Unload();
        ZRConfigSys::SetHexPincode(false);
    }

    void startsOnCodeEntryWithTheFirstCellFocused()
    {
        Fixture f;
        QCOMPARE(f.window.CurrentPage(), int(ZRKTWinClient::PageBeforeLink));
        QVERIFY(f.CellsEnabled(true));
        QCOMPARE(QApplication::focusWidget(), f.Cell(0));
        // Cells count from 0: cell 5 is the sixth and last one shown in this mode, and cell 6 is
        // the first hidden one.
        QVERIFY(f.Cell(5)->isVisible());
        QVERIFY(!f.Cell(6)->isVisible());
        QVERIFY(!f.ui()->label_space_2->isVisible());
        QCOMPARE(f.ui()->stackedWidget->size(), QSize(800, 560));
        // Closing the window leaves the program running.
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    }

    void viewSignalsFromControllerThreads_data()
    {
        // One row per signal. Tip 8 stands for no tip shown, and an empty discovery column means
        // that neither pause nor resume is called. "session closed" and "server disconnect" share
        // page and tip and differ in one point: just the first arms the probe for a reconnection.
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("cellsEnabled");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("discovery");
        QTest::addColumn<bool>("probeArmed");
        QTest::newRow("link success") << "changeViewLinkSuccess" << 1 << false << 8 << "pause" << false;
        QTest::newRow("link error") << "changeViewLinkError" << 3 << true << 9 << "resume" << false;
        QTest::newRow("connection limit") << "changeViewLinkLimitExceed" << 3 << true << 13 << "resume" << false;
        QTest::newRow("session closed") << "changeViewSessionClosed" << 3 << true << 10 << "resume" << true;
        QTest::newRow("server disconnect") << "changeViewServerAutoDisconect" << 3 << true << 10 << "resume" << false;
        QTest::newRow("DHCP error") << "changeViewLinkDHCPError" << 4 << false << 8 << "pause" << false;
        QTest::newRow("start push stream") << "changeViewStartPushStream" << 0 << false << 8 << "" << false;
        QTest::newRow("retry push stream") << "changeViewRetryPushStream" << 0 << false << 8 << "" << false;
        QTest::newRow("refused") << "streamPlayRespRefused" << 0 << false << 8 << "" << false;
    }
    void viewSignalsFromControllerThreads()
    {
        QFETCH(QString, signal);
        QFETCH(int, page);
        QFETCH(bool, cellsEnabled);
        QFETCH(int, tip);
        QFETCH(QString, discovery);
        QFETCH(bool, probeArmed);
        Fixture f;
        // Starting from the linking page makes the enabled cells and the page change visible as
        // effects of the signal, since the cells are disabled there.
        f.ToLinking();
        QVERIFY(f.CellsEnabled(false));
        const QByteArray name = signal.toLatin1();
        // The direct connection emits the signal in the controller thread itself, which is the
        // case under test: the window's slots must still do their work on the window's thread.
        FromControllerThread([&] { QMetaObject::invokeMethod(&f.window, name.constData(), Qt::DirectConnection); });
        QTRY_COMPARE(f.window.CurrentPage(), page);
        QCOMPARE(f.CellsEnabled(cellsEnabled), true);
        QCOMPARE(f.window.CurrentTip(), tip);
        // isVisibleTo asks about the tip relative to its frame, which gives an answer even when
        // the page holding the frame is not the one on show.
        QCOMPARE(f.ui()->connect_tip->isVisibleTo(f.ui()->frame_pincode), tip != 8);
        // The pattern matches whole entries, so other logged calls are left out and a doubled
        // pause or resume would fail the comparison.
        const QStringList discoveryCalls = f.window.Calls().filter(QRegularExpression("^(pause|resume)$"));
        QCOMPARE(discoveryCalls, discovery.isEmpty() ? QStringList() : QStringList{discovery});
        QCOMPARE(f.window.IsReconnectPending(), probeArmed);
        // Back on the code entry the user must be able to type at once: old characters are gone
        // and the first cell has the focus.
        if (page == 3) {
            QVERIFY(f.CellsEmpty());
            QCOMPARE(QApplication::focusWidget(), f.Cell(0));
        }
    }

    void tipTextsAndTheDhcpPage()
    {
        Fixture f;
        FakeTranslator translator;
        TranslatorGuard guard(&translator);
        emit f.window.changeViewLinkError();
        QTRY_COMPARE(f.ui()->label_inputPasswd->text(), QString("xx:connect_error"));
        // The height of the cells' frame while a tip is shown.
        QCOMPARE(f.ui()->frame_pincode->height(), 208);
        // The DHCP error shows the no-network page with its own title and hint.
        emit f.window.changeViewLinkDHCPError();
        QTRY_COMPARE(f.window.CurrentPage(), 4);
        QCOMPARE(f.ui()->noNetTitleLabel->text(), QString("xx:connect_iperror"));
        QCOMPARE(f.ui()->noNetInfoLabel->text(), QString("xx:connect_setdhcp"));
    }

    void successShowsThePanelAfterAMomentAndAsksForANameOnce()
    {
        Fixture f;
        // Stored before the link succeeds, because the prompt comes up filled with the stored
        // name.
        ZRConfigSys::SetDeviceName(L"Lab PC");
        f.ToLinking();
        emit f.window.changeViewLinkSuccess();
        // Two waits in a row catch both steps: first the success page, then the linked page that
        // replaces it without further input.
        QTRY_COMPARE(f.window.CurrentPage(), 1);
        QTRY_COMPARE(f.window.CurrentPage(), 0);
        QVERIFY(f.window.DeviceNameDialog()->isVisible());
        QCOMPARE(f.window.DeviceNameDialog()->GetInputName(), QString("Lab PC"));
        // The flag is already set while the prompt is open, before any answer. It is what keeps
        // the prompt from coming back at the second link below.
        QVERIFY(ZRConfigSys::IsDeviceModified());
        // Sure stores the name even when the question after it is declined.
        f.window.confirm = false;
        f.window.DeviceNameDialog()->SetInputName("Room 7 PC");
        emit f.window.DeviceNameDialog()->NotifyCallBackSgl(ZRNotifyMsgDialog::Sure);
        QCOMPARE(f.window.questions, QStringList{"tips"});
        QCOMPARE(QString::fromStdWString(ZRConfigSys::GetDeviceNameW()), QString("Room 7 PC"));
        QVERIFY(f.window.DeviceNameDialog()->isHidden());

        // Brings the window back to an empty code entry so that ToLinking can type a second code.
        emit f.window.changeViewLinkError();
        f.ToLinking();
        emit f.window.changeViewLinkSuccess();
        QTRY_COMPARE(f.window.CurrentPage(), 0);
        QVERIFY(f.window.DeviceNameDialog()->isHidden());
    }

    void linkEndingDuringTheSuccessPageStaysOnCodeEntry()
    {
        Fixture f;
        f.ToLinking();
        emit f.window.changeViewLinkSuccess();
        QTRY_COMPARE(f.window.CurrentPage(), 1);
        emit f.window.changeViewSessionClosed();
        QTRY_COMPARE(f.window.CurrentPage(), 3);
        // Gives a late switch to page 0, left over from the success page, time to show itself. The
        // session ended first, so the code entry must stay.
        QTest::qWait(900);
        QCOMPARE(f.window.CurrentPage(), 3);
    }

    void networkReports_data()
    {
        // The status column is the icon's state. Kinds other than wired and wireless get "none"
        // but still count as a network and lead to the code entry; type 3 alone means no network
        // and logs "stop" twice.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("stops");
        QTest::newRow("wired") << 0 << "ethernet" << 3 << 0;
        QTest::newRow("wireless") << 1 << "wireless" << 3 << 0;
        QTest::newRow("other kind") << -1 << "none" << 3 << 0;
        QTest::newRow("virtual") << 2 << "none" << 3 << 0;
        QTest::newRow("no network") << 3 << "none" << 4 << 2;
    }
    void networkReports()
    {
        QFETCH(int, type);
        QFETCH(QString, status);
        QFETCH(int, page);
        QFETCH(int, stops);
        Fixture f;
        // Start from the no-network page, where every kind of network
        // brings the code entry back.
        emit f.window.setNewestNetInfo(Network(3));
        QTRY_COMPARE(f.window.CurrentPage(), 4);
        // Drops what the first report logged, so the counts below belong to the second report.
        f.window.ClearCalls();
        FromControllerThread([&] { emit f.window.setNewestNetInfo(Network(type)); });
        // Waits for a logged call rather than for the page, as in the no-network row the page is 4
        // before and after and would prove nothing.
        QTRY_VERIFY(!f.window.Calls().isEmpty());
        QCOMPARE(f.window.CurrentPage(), page);
        QCOMPARE(f.ui()->label_wifiImg->property("status").toString(), status);
        const QStringList calls = f.window.Calls();
        // The discovery call has to come first, with the adapter's address, or with nothing after
        // the space when there is no network.
        QCOMPARE(calls.value(0), QString("discovery ") + (type == 3 ? "" : "192.0.2.1"));
        QCOMPARE(calls.count("stop"), stops);
        if (type != 3)
            QCOMPARE(f.ui()->label_wifiText->text(), QString("Office"));
    }

    void dhcpErrorHoldsThePageWhileDhcpStaysOff()
    {
        // A NetworkManager that reports a fixed address for the adapter.
        QTemporaryDir tools;
        QFile nmcli(tools.filePath("nmcli"));
        QVERIFY(nmcli.open(QIODevice::WriteOnly));
        nmcli.write("#!/bin/sh\ncase \"$*\" in *CON-PATH*) echo /org/freedesktop/NetworkManager/ActiveConnection/1;; "
                    "*ipv4.method*) echo manual;; esac\n");
        nmcli.close();
        // Without the execute permission the script could not be started as a program.
        nmcli.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // Put in front of the old search path so that this nmcli is found before an installed one,
        // while the other tools stay reachable.
        qputenv("PATH", tools.path().toUtf8() + ":" + path);

        Fixture f;
        // A wired network is reported and handled first, so the window knows an adapter by the
        // time the DHCP error arrives.
        emit f.window.setNewestNetInfo(Network(0));
        QTRY_VERIFY(f.window.Calls().contains("discovery 192.0.2.1"));
        emit f.window.changeViewLinkDHCPError();
        QTRY_COMPARE(f.window.CurrentPage(), 4);
        f.window.ClearCalls();
        emit f.window.setNewestNetInfo(Network(1, "192.0.2.7"));
        QTRY_VERIFY(f.window.Calls().contains("discovery 192.0.2.7"));
        // Lets a page change that is still queued happen before the page is checked.
        f.Flush();
        QCOMPARE(f.window.CurrentPage(), 4);
        // The second report was wireless, yet the icon still shows the first one: while the page
        // is held, discovery gets the new address but the network display is left alone.
        QCOMPARE(f.ui()->label_wifiImg->property("status").toString(), QString("ethernet"));
        // The environment belongs to the whole process, so the old path is put back for the tests
        // that follow.
        qputenv("PATH", path);
    }

    // The expected codes are in capitals although the typed ones are not.
    void sixthOrNinthCharacterStartsTheLink_data()
    {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::newRow("simple") << false << "a1b2c3" << "A1B2C3";
        QTest::newRow("hexadecimal") << true << "0f9e8d7c6" << "0F9E8D7C6";
    }
    void sixthOrNinthCharacterStartsTheLink()
    {
        QFETCH(bool, hex);
        QFETCH(QString, typed);
        QFETCH(QString, code);
        // Stored before the window is built, so that it opens with the matching number of cells.
        ZRConfigSys::SetHexPincode(hex);
        Fixture f;
        QCOMPARE(f.Cell(8)->isVisible(), hex);
        // Types all but the last character, five or eight of them, to show that an incomplete code
        // does not start a link.
        f.Type(typed.left(typed.size() - 1));
        QVERIFY(f.window.Calls().filter("code").isEmpty());
        QCOMPARE(f.window.CurrentPage(), 3);
        f.Type(typed.right(1));
        // A typed code is logged with 0 at the end; a link that follows a reconnection offer ends
        // in 1.
        QCOMPARE(f.window.Calls().filter("code"), QStringList{"code " + code + " 0"});
        QCOMPARE(f.window.CurrentPage(), 2);
        QVERIFY(f.CellsEnabled(false));
        QVERIFY(!f.window.IsFromList());
        QCOMPARE(f.window.LastAliveTick(), uint64_t(0));
    }

    void backspaceMovesBackAndClicksGoToTheFirstEmptyCell()
    {
        Fixture f;
        // Fills cells 0 to 2 and leaves the focus in the empty cell 3. Backspace there clears cell
        // 2 and moves to it, and "7" in cell 1 stays.
        f.Type("q7w");
        QCOMPARE(QApplication::focusWidget(), f.Cell(3));
        QTest::keyClick(f.Cell(3), Qt::Key_Backspace);
        QCOMPARE(QApplication::focusWidget(), f.Cell(2));
        QVERIFY(f.Cell(2)->text().isEmpty());
        QCOMPARE(f.Cell(1)->text(), QString("7"));
        // Clicking the filled cell 0 puts the focus on cell 2, the first empty one, so a code
        // can't get a gap in the middle.
        QTest::mouseClick(f.Cell(0), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f.Cell(2));
        f.Type("e");
        QCOMPARE(QApplication::focusWidget(), f.Cell(3));
    }

    // Going from nine cells to six depends on how much is typed: five characters stay, six are a
    // complete code and link at once, seven do not fit and are cleared. Going from six to nine
    // with five typed keeps them.
    void switchingModes_data()
    {
        QTest::addColumn<bool>("startHex");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("linked");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("hex, 5 typed: nothing") << true << "12345" << "" << false;
        QTest::newRow("hex, 6 typed: links at once") << true << "12345a" << "code 12345A 0" << false;
        QTest::newRow("hex, 7 typed: cleared") << true << "12345ab" << "" << true;
        QTest::newRow("simple, 5 typed: nothing") << false << "12345" << "" << false;
    }
    void switchingModes()
    {
        QFETCH(bool, startHex);
        QFETCH(QString, typed);
        QFETCH(QString, linked);
        QFETCH(bool, cleared);
        ZRConfigSys::SetHexPincode(startHex);
        Fixture f;
        f.Type(typed);
        // Typing may have logged calls of its own; after this the first entry is the one made by
        // the switch.
        f.window.ClearCalls();
        QTest::mouseClick(f.ui()->switch_pin, Qt::LeftButton);
        QCOMPARE(f.window.IsHexMode(), !startHex);
        QCOMPARE(ZRConfigSys::IsHexPincode(), !startHex);
        const QStringList calls = f.window.Calls();
        // The new mode is announced before a code is sent, so a link started by the switch already
        // runs under the new mode.
        QCOMPARE(calls.value(0), QString("hex %1").arg(!startHex));
        QCOMPARE(calls.filter("code"), linked.isEmpty() ? QStringList() : QStringList{linked});
        QCOMPARE(f.CellsEmpty(), cleared);
        QCOMPARE(f.Cell(8)->isVisible(), !startHex);
        // Installed last, as it makes the window translate its texts again. The label offers the
        // other mode: with nine cells on show it names the simple one.
        FakeTranslator translator;
        TranslatorGuard guard(&translator);
        QCOMPARE(f.ui()->label_switchPin_text->text(),
                 QString(!startHex ? "xx:home_link_change_simple_tips" : "xx:home_link_change_advance_tips"));
    }

    // Typing is taken as the choice to enter a new code, so one character both drops the pending
    // reconnection and hides the tip.
    void firstCharacterWithdrawsAReconnectionOffer()
    {
        Fixture f;
        emit f.window.changeViewSessionClosed();
        QTRY_VERIFY(f.window.IsReconnectPending());
        f.Type("x");
        QVERIFY(!f.window.IsReconnectPending());
        QCOMPARE(f.window.CurrentTip(), 8);
    }

    void probeOffersTheReconnectionAndRelinksByCode()
    {
        Fixture f;
        // This code is the one the window has to remember, since the cells are emptied when the
        // session closes.
        f.Type("k3m9p2");
        emit f.window.changeViewSessionClosed();
        QTRY_VERIFY(f.window.IsReconnectPending());
        // Removes the entry of the first link, so the one awaited below can come from the
        // reconnection alone.
        f.window.ClearCalls();
        f.window.probeAnswer = true;
        // The first probe comes after 25 turns of 200 ms.
        QTRY_VERIFY_WITH_TIMEOUT(f.window.Calls().contains("code K3M9P2 1"), 10000);
        // One positive answer is enough: the probing ends with it and the question follows. The
        // counter is read with load() because it is shared between threads.
        QCOMPARE(f.window.probes.load(), 1);
        QCOMPARE(f.window.questions.last(), QString("connect_reconnect"));
        QCOMPARE(f.window.CurrentPage(), 2);
        QVERIFY(!f.window.IsReconnectPending());
    }

    void receiverListRowsOfTwo_data()
    {
        // Receivers fill rows of two and the last row takes the rest, so five give 2, 2 and 1.
        QTest::addColumn<int>("receivers");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("one") << 1 << QList<int>{1};
        QTest::newRow("three") << 3 << QList<int>{2, 1};
        QTest::newRow("four") << 4 << QList<int>{2, 2};
        QTest::newRow("five") << 5 << QList<int>{2, 2, 1};
    }
    void receiverListRowsOfTwo()
    {
        QFETCH(int, receivers);
        QFETCH(QList<int>, rows);
        Fixture f;
        std::vector<SSDPRecord> list;
        for (int i = 0; i < receivers; ++i)
            list.emplace_back("Room " + std::to_string(i), "192.0.2." + std::to_string(10 + i), 7000,
                              "id-" + std::to_string(i), "60", "1", "");
        FromControllerThread([&] { f.window.UpdateSSDPServiceRecords(list); });
        // An empty list shows page 0 of the stack, and one or more receivers show page 1.
        QCOMPARE(f.ui()->discovery_items->currentIndex(), receivers == 0 ? 0 : 1);
        QCOMPARE(f.window.ItemCount(), double(receivers));
        QList<int> shown;
        // With no receivers there may be no layout at all; the list of rows then stays empty,
        // which is what that row expects.
        if (QLayout* column = f.ui()->scrollAreaWidgetContents->layout()) {
            for (int i = 0; i < column->count(); ++i) {
                // Entries of the column that are not rows, such as spacers, fail the cast and are
                // passed over. In the same way just real items are counted within a row.
                if (auto* row = qobject_cast<QHBoxLayout*>(column->itemAt(i)->layout())) {
                    int items = 0;
                    for (int k = 0; k < row->count(); ++k)
                        items += qobject_cast<ZRServiceDiscoveryItem*>(row->itemAt(k)->widget()) ? 1 : 0;
                    shown << items;
                }
            }
        }
        QCOMPARE(shown, rows);
        // Counts the items wherever they sit under the area, so one left outside the rows would
        // show up as a difference.
        QCOMPARE(f.ui()->scrollAreaWidgetContents->findChildren<ZRServiceDiscoveryItem*>().size(), receivers);
    }

    void linkedReceiversComeFirstWithTheirTime()
    {
        Fixture f;
        // The history is stored before the records arrive, because it decides their order. Beta
        // comes second in the list but has been linked, so it must move in front of Alpha.
        ZRConfigSys::SetLinkHistory(true, "id-b", "");
        std::vector<SSDPRecord> list = {SSDPRecord("Alpha", "192.0.2.10", 7000, "id-a", "60", "1", ""),
                                        SSDPRecord("Beta", "192.0.2.11", 7000, "id-b", "60", "1", "")};
        FromControllerThread([&] { f.window.UpdateSSDPServiceRecords(list); });
        auto items = f.ui()->scrollAreaWidgetContents->findChildren<ZRServiceDiscoveryItem*>();
        QCOMPARE(items.size(), 2);
        // Two receivers share the first row, so both are read from the column's first entry.
        auto* row = qobject_cast<QHBoxLayout*>(f.ui()->scrollAreaWidgetContents->layout()->itemAt(0)->layout());
        auto* first = qobject_cast<ZRServiceDiscoveryItem*>(row->itemAt(0)->widget());
        auto* second = qobject_cast<ZRServiceDiscoveryItem*>(row->itemAt(1)->widget());
        QCOMPARE(first->ShownName(), QString("Beta"));
        QVERIFY(first->IsLastLinkTimeShown());
        QCOMPARE(first->ShownLastLinkTime(), QString::fromStdString(ZRConfigSys::GetLastLinkTime("id-b")));
        QCOMPARE(second->ShownName(), QString("Alpha"));
        QVERIFY(!second->IsLastLinkTimeShown());
    }

    void clickLinksOrAsksForTheDiscoveryCode_data()
    {
        // The expected calls for a click. A pv of 9 or 60 gives "option 1" and 100 gives "option
        // 0", logged before the address. A receiver without ps links at once; one with it asks for
        // a code first, and a wrong code logs nothing and leaves the prompt open.
        QTest::addColumn<QString>("pv");
        QTest::addColumn<QString>("ps");
        QTest::addColumn<QString>("typedCode");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("dialogOpen");
        const QString digest1234 = "52d04dc20036dbd8";
        QTest::newRow("no code, pv 9") << "9" << "" << "" << QStringList{"option 1", "address 192.0.2.20:7100 0 1"} << false;
        QTest::newRow("no code, pv 100") << "100" << "" << "" << QStringList{"option 0", "address 192.0.2.20:7100 0 1"} << false;
        QTest::newRow("right code") << "60" << digest1234 << "1234" << QStringList{"option 1", "address 192.0.2.20:7100 0 1"} << false;
        QTest::newRow("wrong code") << "60" << digest1234 << "4321" << QStringList{} << true;
    }
    void clickLinksOrAsksForTheDiscoveryCode()
    {
        QFETCH(QString, pv);
        QFETCH(QString, ps);
        QFETCH(QString, typedCode);
        QFETCH(QStringList, expected);
        QFETCH(bool, dialogOpen);
        Fixture f;
        std::vector<SSDPRecord> list = {
            SSDPRecord("Hall", "192.0.2.20", 7100, "id-hall", pv.toStdString(), "1", ps.toStdString())};
        FromControllerThread([&] { f.window.UpdateSSDPServiceRecords(list); });
        auto* item = f.ui()->scrollAreaWidgetContents->findChild<ZRServiceDiscoveryItem*>();
        QVERIFY(item);
        // Drops what the arrival of the list logged, so the comparison below covers the click and
        // the code alone.
        f.window.ClearCalls();
        QTest::mouseClick(item, Qt::LeftButton);
        if (!typedCode.isEmpty()) {
            QVERIFY(f.window.DiscoveryCodeDialog()->isVisible());
            // Opening the prompt must not start anything; the link waits for the right code.
            QVERIFY(f.window.Calls().isEmpty());
            for (QChar c : typedCode)
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(f.window.Calls(), expected);
        QCOMPARE(f.window.DiscoveryCodeDialog()->isVisible(), dialogOpen);
        // After a wrong code the window stays on the code entry behind the prompt, and the cells
        // of the prompt turn to the warning state.
        QCOMPARE(f.window.CurrentPage(), dialogOpen ? 3 : 2);
        if (dialogOpen)
            QCOMPARE(f.window.DiscoveryCodeDialog()->CodeCell(0)->property("status").toString(), QString("warning"));
        else
            QVERIFY(f.window.IsFromList());
    }

    void rememberedDiscoveryCodeIsOffered()
    {
        Fixture f;
        // The code is kept under the receiver's id, so the record below has to carry the same id
        // to get it back.
        ZRConfigSys::SetLinkHistory(true, "id-safe", "1234");
        std::vector<SSDPRecord> list = {SSDPRecord("Safe", "192.0.2.30", 7000, "id-safe", "60", "1", "52d04dc20036dbd8")};
        FromControllerThread([&] { f.window.UpdateSSDPServiceRecords(list); });
        QTest::mouseClick(f.ui()->scrollAreaWidgetContents->findChild<ZRServiceDiscoveryItem*>(), Qt::LeftButton);
        QCOMPARE(f.window.DiscoveryCodeDialog()->GetDiscoveryCode(), std::string("1234"));
        // With the remembered code filled in, the prompt can be confirmed without typing.
        QVERIFY(f.window.DiscoveryCodeDialog()->IsSureEnabled());
    }

    void receiverThatVanishedCountsAsAWrongCode()
    {
        Fixture f;
        std::vector<SSDPRecord> list = {SSDPRecord("Gone", "192.0.2.40", 7000, "id-gone", "60", "1", "52d04dc20036dbd8")};
        FromControllerThread([&] { f.window.UpdateSSDPServiceRecords(list); });
        QTest::mouseClick(f.ui()->scrollAreaWidgetContents->findChild<ZRServiceDiscoveryItem*>(), Qt::LeftButton);
        // The receiver leaves the list while its prompt is open. The prompt must not rely on the
        // entry that opened it, as that entry is gone by the time the code is confirmed.
        std::vector<SSDPRecord> empty;
        FromControllerThread([&] { f.window.UpdateSSDPServiceRecords(empty); });
        QCOMPARE(f.ui()->discovery_items->currentIndex(), 0);
        f.window.ClearCalls();
        // The same code and ps pair links in the test of the right code, so the refusal here comes
        // from the missing receiver.
        f.window.DiscoveryCodeDialog()->SetDiscoveryCode("1234");
        emit f.window.DiscoveryCodeDialog()->NotifyCallBackSgl(ZRNotifyMsgDialog::Sure);
        QVERIFY(f.window.Calls().isEmpty());
        QVERIFY(f.window.DiscoveryCodeDialog()->isVisible());
    }

    // The menu, the settings page and the prompts are made when first
    // needed; an update found before the menu exists still marks it.
    void theMenuAndTheDialogsAreMadeOnFirstUse()
    {
        Fixture f;
        QVERIFY(f.window.findChildren<ZRMainMenu*>().isEmpty());
        QVERIFY(f.window.findChildren<ZRSettingDialog*>().isEmpty());
        QVERIFY(f.window.findChildren<ZRNotifyMsgDialog*>().isEmpty());
        // Sent while no menu exists, so the window has to remember it and pass it on when the
        // click below creates the menu.
        emit f.window.VisibleUpgradeIcon(true);
        auto* button = f.window.findChild<QPushButton*>(QStringLiteral("menuButton"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        const QList<ZRMainMenu*> menus = f.window.findChildren<ZRMainMenu*>();
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus.front(), f.window.MainMenu());
        QTRY_VERIFY(menus.front()->isVisible());
        QVERIFY(menus.front()->IsUpgradeBadgeVisible());
        // The menu's signal creates the settings page, which shows that the menu was connected
        // when it was made.
        emit menus.front()->SettingsSgl();
        QCOMPARE(f.window.findChildren<ZRSettingDialog*>().size(), 1);
        QVERIFY(f.window.SettingDialog()->isVisible());
        // Asking twice must give the same dialog, not a second one.
        QCOMPARE(f.window.DiscoveryCodeDialog(), f.window.DiscoveryCodeDialog());
    }

    void deactivationHidesTheMenu()
    {
        Fixture f;
        f.window.MainMenu()->show();
        // A second window that takes the activation away from the main window.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(f.window.MainMenu()->isHidden());
    }

    void backInFrontTheCodeCellsTakeTypingAgain()
    {
        Fixture f;
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The worker's focus watch takes the first cell out meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!f.Cell(0)->isEnabled(), 5000);
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // Checked right after the activation, without waiting: the cell has to be enabled and
        // focused again by then, or the first characters typed would be lost. Typing a whole code
        // then proves that it works.
        QVERIFY(f.Cell(0)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f.Cell(0));
        f.ToLinking();
    }

    // The menu's settings entry shows the page with the stored name, taken
    // afresh; a control grant while the page shows gives no hint.
    void settingsPageFromTheMenuAndTheGrantHint()
    {
        ZRConfigSys::SetDeviceName(L"Lab PC");
        Fixture f;
        // Asking for the page creates it while the old name is stored. The rename after it makes
        // sure that the shown name was read on opening, not at creation.
        ZRSettingDialog* page = f.window.SettingDialog();
        QVERIFY(page->isHidden());
        ZRConfigSys::SetDeviceName(L"Renamed");
        emit f.window.MainMenu()->SettingsSgl();
        QVERIFY(page->isVisible());
        QCOMPARE(page->ShownDeviceName(), QString("Renamed"));
        QCOMPARE(page->Form()->deviceShowLabel->text(), QString("Renamed"));
        QCOMPARE(page->size(), f.window.GetMainFrame()->size());

        auto grant = std::make_shared<SDK_Session::ControlGrantMessage>();
        grant->granted = true;
        // The grant itself counts whether or not the page is open, but the first-grant mark stays
        // unset. The same message sent again after the page is closed sets it.
        f.window.OnSendControlGrant(grant);
        QVERIFY(f.window.IsControlGranted());
        QVERIFY(!ZRConfigSys::IsFirstGranted());
        page->Form()->closeButton->click();
        QVERIFY(page->isHidden());
        f.window.OnSendControlGrant(grant);
        QVERIFY(ZRConfigSys::IsFirstGranted());
    }

    // A remote notice's button that names the settings page shows it, as
    // it stands (the name taken when the menu last opened it).
    void remoteNoticeOpensTheSettingsPage()
    {
        Fixture f;
        ZRSettingDialog* page = f.window.SettingDialog();
        FirebaseConfig::ActionButton button;
        // The button is recognised by what it carries; here the value "setting" leads to the
        // settings page.
        button.id = 1;
        button.value = "setting";
        f.window.OnFirebaseTipDialogButton(button);
        QVERIFY(page->isVisible());
        QCOMPARE(page->size(), f.window.GetMainFrame()->size());
    }

    // An update offer never covers the consent card: it shows once the
    // card is answered.
    void updateOfferWaitsForTheConsentCard()
    {
        Fixture f;
        // The prompt is asked for first, so that the checks below are about its being hidden and
        // not about its being absent.
        YFUpdateDialog* prompt = f.window.UpdateDialog();
        ZRUserExperiencePlan* card = f.window.UserExperiencePlan();
        f.window.ShowQuitUserExperiencePlan();
        QVERIFY(card->isVisible());
        emit f.window.CheckUpdateDialog()->ShowUpdateDialog("9.9.9", "notes", false);
        // Gives a queued prompt the chance to appear; it must still be hidden afterwards because
        // the card is open.
        f.Flush();
        QVERIFY(prompt->isHidden());
        // Cancelling counts as an answer too: the card closes and the offer held back until now is
        // shown.
        emit card->CancelSgl(ZRUserExperiencePlan::LeavePlan);
        QVERIFY(card->isHidden());
        QTRY_VERIFY(prompt->isVisible());
        prompt->hide();
    }

    void languageChangeKeepsTheTipWithoutArmingTheProbe()
    {
        Fixture f;
        // This signal shows tip 10 without arming the probe, while a closed session shows the same
        // tip and does arm it. Translating the tip again must therefore not go by the tip number
        // and arm the probe.
        emit f.window.changeViewServerAutoDisconect();
        QTRY_COMPARE(f.window.CurrentTip(), 10);
        QVERIFY(!f.window.IsReconnectPending());
        FakeTranslator translator;
        TranslatorGuard guard(&translator);
        QCOMPARE(f.ui()->label_inputPasswd->text(), QString("xx:connect_breaked"));
        QVERIFY(!f.window.IsReconnectPending());
        QCOMPARE(f.ui()->label_connect_linked->text(), QString("xx:connect_linked"));
    }
};

// The class is declared in this source file, so its generated meta-object code is included right
// below.
QTEST_MAIN(WinClientTest)
#include "win_client_test.moc"
