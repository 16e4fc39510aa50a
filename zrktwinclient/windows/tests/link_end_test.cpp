// Every way a link can end, met in the middle of a cast with a switch of
// source open: the normal-mode window's views must be left as a new link
// finds them. Also what must not reset them (a network report while the
// stream goes on) and a stream that could not start.
#include "zrktwinclient/windows/tests/WatchedWinClient.h"

#include "ui_ZRKTWinClient.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/stream/ApplicationWindow.h"
#include "zrktwinclient/stream/NormalStreamControlPanel.h"
#include "zrktwinclient/windows/PinCodeLineEdit.h"
#include "zrktwinclient/windows/YFTipDialog.h"
#include "zrktwinclient/windows/tests/MinimiseWatch.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <thread>

namespace {

std::vector<WindowCaptureinfo> ThreeTiles()
{
    std::vector<WindowCaptureinfo> list(3);
    list[2].hwnd = 102;
    list[2].title = "Slides";
    list[2].right = 800;
    list[2].bottom = 600;
    return list;
}

// The texts of the visible tip dialogs over the window.
QStringList VisibleTipTexts(QWidget* window)
{
    QStringList texts;
    for (YFTipDialog* dialog : window->findChildren<YFTipDialog*>()) {
        if (!dialog->isVisible())
            continue;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
    }
    return texts;
}

}  // namespace

class LinkEndTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    struct Fixture {
        WatchedWinClient window;
        NormalStreamControlPanel* panel = nullptr;
        explicit Fixture(bool takePanel = true)
        {
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            if (takePanel)
                panel = window.StreamPanel();
        }
        QPushButton* TitleButton(const char* name) { return window.findChild<QPushButton*>(name); }
        bool MirrorReady() const
        {
            return panel->Form().btn_start_mirror->isEnabled() && !panel->Form().label_point_2->isVisibleTo(panel);
        }
        bool ReverseReady() const
        {
            return panel->Form().btn_start_desktop->isEnabled() && !panel->Form().label_point_3->isVisibleTo(panel);
        }
        void Link()
        {
            // The user comes back to the window to type the code.
            window.activateWindow();
            QTRY_VERIFY(window.isActiveWindow());
            for (QChar c : QString("ab12cd"))
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QCOMPARE(window.CurrentPage(), int(ZRKTWinClient::PageLinking));
            FromControllerThread([&] { emit window.changeViewLinkSuccess(); });
            QTRY_COMPARE(window.CurrentPage(), int(ZRKTWinClient::PageAfterLink));
            QVERIFY(TitleButton("disconnectButton")->isVisible());
        }
        // Casting, and in the middle of switching the source.
        void CastAndOpenASwitch()
        {
            FromControllerThread([&] { emit window.streamPlayRespStart(); });
            QTRY_VERIFY(panel->Toolbar()->isVisible());
            QVERIFY(!MirrorReady());
            emit panel->Toolbar()->CutoverStream();
            panel->ReponseApplicationWindowInfo(ThreeTiles());
            QCOMPARE(panel->CaptureItems().size(), size_t(3));
            QVERIFY(panel->IsCutoverMode());
            QVERIFY(window.IsPickerTopmost());
            QVERIFY(!TitleButton("menuButton")->isEnabled());
        }
    };

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
        DPIHelper::SetDevicePixelRatioOverride(1.0);
    }
    void init()
    {
        ZRConfigSys::Unload();
        ZRConfigSys::SetHexPincode(false);
        // No question about the device name after the link.
        ZRConfigSys::SetDeviceModified();
    }

    // The panel is built when a link first needs it, not with the window;
    // once a link succeeds the after-link page holds it, wired and ready.
    void aSucceededLinkFindsTheStreamPanelBuilt()
    {
        Fixture f(false);
        QVERIFY(!f.window.IsStreamPanelBuilt());
        QVERIFY(!f.window.GetStreamControlPanel());
        f.Link();
        if (QTest::currentTestFailed())
            return;
        auto* page = f.window.Form()->page_after_link;
        auto* built = page->findChild<NormalStreamControlPanel*>();
        QVERIFY(built);
        QCOMPARE(static_cast<StreamControlPanel*>(built), f.window.GetStreamControlPanel());
        QCOMPARE(built, f.window.StreamPanel());
        QVERIFY(built->isVisible());
        QVERIFY(page->layout()->indexOf(built) >= 0);
        f.panel = built;
        QVERIFY(f.MirrorReady());
        // Its buttons reach the window: the unlink ends the link.
        emit built->unlinkClieked();
        QCOMPARE(f.window.CurrentPage(), int(ZRKTWinClient::PageBeforeLink));
        QCOMPARE(f.window.StreamPanel(), built);
    }

    void everyEndOfALinkLeavesTheViewsAsANewLinkFindsThem_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("page");
        QTest::newRow("the receiver closes the link") << "receiver" << int(ZRKTWinClient::PageBeforeLink);
        QTest::newRow("a socket error") << "socket" << int(ZRKTWinClient::PageBeforeLink);
        QTest::newRow("a time-out") << "timeout" << int(ZRKTWinClient::PageBeforeLink);
        QTest::newRow("the network is lost") << "network" << int(ZRKTWinClient::PageNoNetwork);
        QTest::newRow("the user unlinks") << "user" << int(ZRKTWinClient::PageBeforeLink);
    }
    void everyEndOfALinkLeavesTheViewsAsANewLinkFindsThem()
    {
        QFETCH(QString, end);
        QFETCH(int, page);
        Fixture f;
        f.Link();
        f.CastAndOpenASwitch();

        MainWindow& w = f.window;
        if (end == "receiver")
            FromControllerThread([&] { emit w.changeViewServerAutoDisconect(); });
        else if (end == "socket")
            FromControllerThread([&] { emit w.changeViewSessionClosed(); });
        else if (end == "timeout")
            FromControllerThread([&] {
                emit w.changeViewSessionClosed();
                emit w.NetWorkFailSgl();
            });
        else if (end == "network")
            FromControllerThread([&] { emit w.setNewestNetInfo(Network(INetworkMonitor::NET_NONE)); });
        else
            f.TitleButton("disconnectButton")->click();
        QTRY_COMPARE(f.window.CurrentPage(), page);

        QVERIFY(f.MirrorReady());
        QVERIFY(f.ReverseReady());
        QVERIFY(!f.panel->Toolbar()->isVisible());
        QVERIFY(!f.panel->Toolbar()->IsSwitching());
        QVERIFY(f.panel->CaptureItems().empty());
        QCOMPARE(f.panel->Form().stackedWidget_all->currentIndex(), 0);
        QVERIFY(!f.panel->IsCutoverMode());
        QVERIFY(!f.panel->IsPaused());
        QCOMPARE(f.panel->SelectedIndex(), 0);
        QVERIFY(!f.window.IsPickerTopmost());
        QVERIFY(f.window.LoadingOverlay()->isHidden());
        QVERIFY(f.TitleButton("menuButton")->isEnabled());
        QVERIFY(f.TitleButton("miniButton")->isEnabled());
        QVERIFY(!f.TitleButton("disconnectButton")->isVisible());
        QVERIFY(f.window.findChild<QWidget*>("appNameLabel")->isVisible());

        // The next link finds mirroring ready.
        if (end == "network") {
            FromControllerThread([&] { emit w.setNewestNetInfo(Network(INetworkMonitor::NET_WIRED)); });
            QTRY_COMPARE(f.window.CurrentPage(), int(ZRKTWinClient::PageBeforeLink));
        }
        f.Link();
        QVERIFY(f.MirrorReady());
        QVERIFY(!f.panel->Toolbar()->isVisible());
    }

    void aNetworkReportWhileCastingLeavesTheStreamViews()
    {
        Fixture f;
        f.Link();
        FromControllerThread([&] { emit f.window.streamPlayRespStart(); });
        QTRY_VERIFY(f.panel->Toolbar()->isVisible());
        FromControllerThread([&] { emit f.window.setNewestNetInfo(Network(INetworkMonitor::NET_WIRELESS)); });
        QCoreApplication::processEvents();
        QVERIFY(f.panel->Toolbar()->isVisible());
        QVERIFY(!f.MirrorReady());
        QVERIFY(f.TitleButton("disconnectButton")->isVisible());
        QCOMPARE(f.window.CurrentPage(), int(ZRKTWinClient::PageAfterLink));
    }

    void aStreamThatCouldNotStartBringsTheWindowBackWithATip()
    {
        Fixture f;
        f.Link();
        FromControllerThread([&] { emit f.window.streamPlayRespStart(); });
        QTRY_VERIFY(f.window.isMinimized());
        FromControllerThread([&] { emit f.window.changeViewRetryPushStream(); });
        QTRY_VERIFY(!f.window.isMinimized());
        QVERIFY(f.MirrorReady());
        QVERIFY(!f.panel->Toolbar()->isVisible());
        QCOMPARE(f.window.CurrentPage(), int(ZRKTWinClient::PageAfterLink));
        QTRY_VERIFY(VisibleTipTexts(&f.window).contains("stream_start_failed_tip"));
    }

    // A stream that fails as it starts (the extended screen is not there):
    // its start and its failure arrive in one turn. Under X the window
    // manager would carry out the start's minimise after the failure's
    // bring-forward, so the window must never be minimised at all.
    void aStreamThatFailsAsItStartsNeverMinimisesTheWindow()
    {
        Fixture f;
        f.Link();
        MinimiseWatch watch;
        f.window.installEventFilter(&watch);
        std::thread controller([&] {
            emit f.window.streamPlayRespStart();
            emit f.window.changeViewRetryPushStream();
        });
        controller.join();
        QTRY_VERIFY(VisibleTipTexts(&f.window).contains("stream_start_failed_tip"));
        QCoreApplication::processEvents();
        QCOMPARE(watch.minimises, 0);
        QVERIFY(!f.window.isMinimized());
        QVERIFY(f.MirrorReady());
        QVERIFY(!f.panel->Toolbar()->isVisible());
    }
};

QTEST_MAIN(LinkEndTest)
#include "link_end_test.moc"
