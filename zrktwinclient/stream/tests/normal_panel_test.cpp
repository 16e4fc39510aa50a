/*
 * Runs the stream control panel through its picker, its toolbar and the notices of a running
 * stream, and compares the requests it sends with expected lists. The usual path is
 * OnStartMirror() or the toolbar's CutoverStream, then ReponseApplicationWindowInfo() with the
 * window list, a selected tile, and the cast button or OnBeforeStartPushStream(). The fixture
 * supplies the panel, the recorded windows and the signal log. Much depends on one piece of state,
 * the cutover mode, which decides whether a start opens a new stream or switches the running one.
 */
#include "zrktwinclient/stream/tests/NormalPanelFixture.h"

class NormalPanelTest : public NormalPanelFixture {
    Q_OBJECT

private slots:
    // QtTest runs this pair around each test and each data row, so settings and panel state start
    // afresh.
    void init() { SetUpPanel(); }
    void cleanup() { TearDownPanel(); }

    void startTable_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<bool>("cutover");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("expected");
        const QString plain = QStringLiteral("ordinary");
        // Tile 0 is the desktop, 1 the extended screen, 2 and up are windows. The bit rate goes
        // out before startStream, and touch back is set after it.
        QTest::newRow("desktop") << 0 << false << plain
                                 << QStringList{"keepRatioScreen(false)", "changeBitRateSgl(1024)", "startStream(0,false,0)", "openTouchBack",
                                                "showCancelPushStream(1)"};
        // A switch sends cutoverStream in place of the bit rate and startStream, and hides the
        // panel instead of offering to cancel. For the desktop, touch back is opened both before
        // and after the switch.
        QTest::newRow("desktop, switching") << 0 << true << plain
                                            << QStringList{"keepRatioScreen(false)", "openTouchBack",
                                                           "cutoverStream(0,0)", "openTouchBack", "hideWind"};
        // With the reverse screen running, the panel passes on just StartMirror and starts nothing
        // itself.
        QTest::newRow("desktop while the reverse screen runs") << 0 << false << QStringLiteral("reverse running")
                                                               << QStringList{"StartMirror"};
        QTest::newRow("extended") << 1 << false << plain
                                  << QStringList{"keepRatioScreen(false)", "changeBitRateSgl(1024)", "startStream(0,false,1)", "openTouchBack",
                                                 "showCancelPushStream(1)"};
        QTest::newRow("extended, switching")
            << 1 << true << plain
            << QStringList{"keepRatioScreen(false)", "cutoverStream(0,1)", "openTouchBack", "hideWind"};
        QTest::newRow("window") << 2 << false << plain
                                << QStringList{"keepRatioScreen(true)", "changeBitRateSgl(1024)", "startStream(102,false,2)", "closeTouchBack",
                                               "showCancelPushStream(1)"};
        QTest::newRow("window, switching")
            << 2 << true << plain
            << QStringList{"keepRatioScreen(true)", "cutoverStream(102,2)", "closeTouchBack", "hideWind"};
        // The window has vanished since the list was made: the user gets a tip and no stream
        // starts.
        QTest::newRow("window gone") << 2 << false << QStringLiteral("gone")
                                     << QStringList{"keepRatioScreen(true)", "showTipSgl(applicationwindow_close_tip)"};
        QTest::newRow("document") << 2 << false << QStringLiteral("document")
                                  << QStringList{"keepRatioScreen(true)", "changeBitRateSgl(1024)", "startStream(102,true,2)",
                                                 "showCancelPushStream(1)"};
        // Switching to a document starts a new stream with the document flag set, where an
        // ordinary window would be cut over. Touch back is left alone for documents.
        QTest::newRow("document, switching")
            << 2 << true << QStringLiteral("document")
            << QStringList{"keepRatioScreen(true)", "changeBitRateSgl(1024)", "startStream(102,true,2)", "hideWind"};
        // Belongs to a document program but shows no document, so it is refused with a tip.
        QTest::newRow("document program, not a document")
            << 2 << false << QStringLiteral("special")
            << QStringList{"keepRatioScreen(true)", "showTipSgl(applicationwindow_nosupport_tip)"};
        // The comparison of the title respects case. This spelling, when minimised, first asks for
        // a fresh window list; the other spelling below starts at once.
        QTest::newRow("minimised Foxmail") << 2 << false << QStringLiteral("Foxmail")
                                           << QStringList{"keepRatioScreen(true)", "getCaptureWindow"};
        QTest::newRow("minimised foxmail, other case")
            << 2 << false << QStringLiteral("foxmail")
            << QStringList{"keepRatioScreen(true)", "changeBitRateSgl(1024)", "startStream(102,false,2)", "closeTouchBack",
                           "showCancelPushStream(1)"};
        // Another topmost window would cover the chosen one, so the switch stops before even the
        // aspect ratio is sent.
        QTest::newRow("another window on top, switching") << 2 << true << QStringLiteral("other on top")
                                                          << QStringList{"OtherWindowTop"};
        QTest::newRow("the chosen window on top, switching")
            << 2 << true << QStringLiteral("chosen on top")
            << QStringList{"keepRatioScreen(true)", "cutoverStream(102,2)", "closeTouchBack", "hideWind"};
    }

    void startTable()
    {
        QFETCH(int, tile);
        QFETCH(bool, cutover);
        QFETCH(QString, window);
        QFETCH(QStringList, expected);
        // The list is what the picker is given, the desktop is what the window system reports.
        // They are changed separately so that a row can make them disagree.
        auto list = WindowList(4);
        auto desktop = DesktopOf(list);
        // The first two list entries are the screens, so the desktop's first window is entry 2,
        // the one the rows select.
        if (window == "gone")
            desktop.erase(desktop.begin());
        if (window == "document" || window == "special")
            list[2].isDocumentApp = true;
        if (window == "document")
            list[2].isDocument = true;
        if (window == "Foxmail" || window == "foxmail") {
            list[2].title = window.toStdString();
            // Windows parks minimised windows at -32000, so these bounds mark the entry as
            // minimised.
            list[2].left = list[2].top = list[2].right = list[2].bottom = -32000;
        }
        if (window == "other on top")
            desktop[1].topmost = true;
        // Both are topmost here, but the chosen window comes first, so nothing covers it.
        if (window == "chosen on top")
            desktop[0].topmost = desktop[1].topmost = true;
        if (window == "reverse running")
            panel_->SetReverseScreenEnabled(false);
        windows_->SetWindows(desktop);

        PanelSignalLog log(*panel_);
        // Both ways lead to the same picker page; they differ in the mode the panel is in when the
        // cast button is pressed.
        if (cutover)
            emit panel_->Toolbar()->CutoverStream();
        else
            panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);
        QCOMPARE(panel_->Form().stackedWidget_all->currentIndex(), 1);
        // Drops what opening the picker has sent, so the comparison covers the press alone.
        log.Take();

        panel_->CaptureItems()[tile]->Select();
        QCOMPARE(panel_->SelectedIndex(), tile);
        panel_->Form().btn_castscreen_window->click();
        QCOMPARE(log.Take(), expected);

        // The panel also removes the vanished window from its list, leaving 3 of 4 entries, and
        // falls back to the desktop tile.
        if (window == "gone") {
            QCOMPARE(panel_->WindowInfos().size(), size_t(3));
            QCOMPARE(panel_->CaptureItems().size(), size_t(3));
            QCOMPARE(panel_->SelectedIndex(), 0);
        }
        if (window == "Foxmail") {
            // The fresh list completes the waiting start without a second press. The aspect ratio
            // is not sent again, as it went out before the list was requested.
            auto fresh = list;
            fresh[2].left = 5;
            fresh[2].top = 5;
            fresh[2].right = 805;
            fresh[2].bottom = 605;
            panel_->ReponseApplicationWindowInfo(fresh);
            QCOMPARE(log.Take(), (QStringList{"changeBitRateSgl(1024)", "startStream(102,false,2)", "showCancelPushStream(1)"}));
            QCOMPARE(panel_->WindowInfos()[2].left, 5);
        }
        if (tile >= 2 && window == "ordinary")
            QCOMPARE(windows_->BroughtToFront(), std::vector<zr::os::WindowId>{102});
        // The chosen window is noted even when the start then fails with a tip. Only the row with
        // another window on top stops early enough to leave it at 0.
        QCOMPARE(panel_->SharedWindow(), tile >= 2 && window != "other on top" ? HWND(102) : HWND(0));
    }

    void switchPreselectsTheCurrentSource_data()
    {
        QTest::addColumn<int>("sharedTile");  // the tile cast before the switch
        QTest::addColumn<bool>("extendSetting");
        QTest::addColumn<int>("listCount");  // the list the switch gets
        QTest::addColumn<int>("preselected");
        QTest::newRow("desktop") << 0 << false << 6 << 0;
        // While the desktop is cast, the stored extend setting decides between tiles 0 and 1.
        QTest::newRow("desktop, extend setting on") << 0 << true << 6 << 1;
        QTest::newRow("a window") << 4 << false << 6 << 4;
        // Tile 5 does not exist in a list of 4 (indices 0 to 3), so the selection falls back to
        // the desktop.
        QTest::newRow("a window gone from a shorter list") << 5 << false << 4 << 0;
    }

    void switchPreselectsTheCurrentSource()
    {
        QFETCH(int, sharedTile);
        QFETCH(bool, extendSetting);
        QFETCH(int, listCount);
        QFETCH(int, preselected);
        ZRConfigSys::SetExtendScreen(extendSetting);
        const auto list = WindowList(6);
        windows_->SetWindows(DesktopOf(list));
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);
        panel_->CaptureItems()[sharedTile]->Select();
        // Starts the stream from the selected tile, so that there is a current source for the
        // switch to find.
        panel_->OnBeforeStartPushStream();

        emit panel_->Toolbar()->CutoverStream();
        panel_->ReponseApplicationWindowInfo(WindowList(listCount));
        QCOMPARE(panel_->SelectedIndex(), preselected);
        QCOMPARE(CheckedTile(*panel_), preselected);

        PanelSignalLog log(*panel_);
        // The Enter key does the same as the cast button.
        QTest::keyClick(panel_, Qt::Key_Enter);
        const QStringList sent = log.Take();
        // Window ids count up from kFirstWindow by list index, so the preselected tile gives the
        // id. Windows share the source number 2, while the two screens use id 0 and their own
        // index.
        QVERIFY2(sent.contains(preselected >= 2 ? QStringLiteral("cutoverStream(%1,2)").arg(kFirstWindow + preselected)
                                                : QStringLiteral("cutoverStream(0,%1)").arg(preselected)),
                 qPrintable(sent.join(' ')));
    }

    void everyEndOfAStreamEndsTheSwitch_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("receiver ends it") << "notice 2";
        QTest::newRow("network fails") << "reset";
        QTest::newRow("disconnect") << "disconnect";
        QTest::newRow("session ends") << "session";
        QTest::newRow("toolbar closes it") << "close";
    }

    void everyEndOfAStreamEndsTheSwitch()
    {
        QFETCH(QString, end);
        const auto list = WindowList(4);
        windows_->SetWindows(DesktopOf(list));
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);
        panel_->OnBeforeStartPushStream();
        emit panel_->Toolbar()->CutoverStream();
        QVERIFY(panel_->IsCutoverMode());
        panel_->ReponseApplicationWindowInfo(list);

        // Each branch is a different way for a stream to end. If one of them left the cutover mode
        // on, the next start would try to switch a stream that no longer exists.
        if (end == "notice 2")
            panel_->SetStreamWindowRect(2, 0, 0, 0, 0);
        else if (end == "reset")
            panel_->ResetStreamView();
        else if (end == "disconnect")
            panel_->OnDisconnectClick();
        else if (end == "session")
            panel_->OnSessionEnded();
        else
            emit panel_->Toolbar()->CloseStream();
        QVERIFY(!panel_->IsCutoverMode());

        // The next link's first mirror starts a stream.
        PanelSignalLog log(*panel_);
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);
        panel_->OnBeforeStartPushStream();
        QVERIFY2(log.log.contains("startStream(0,false,0)"), qPrintable(log.log.join(' ')));
    }

    // Cancelling the picker does not end the running stream. The panel therefore stays in cutover
    // mode, so the next start still switches that stream, while the toolbar's button is released
    // for another press.
    void cancellingASwitchKeepsIt()
    {
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(WindowList(3));
        panel_->OnBeforeStartPushStream();
        // Goes through the button itself, because the test also reads the toolbar's own switching
        // state.
        QTest::mouseRelease(panel_->Toolbar()->Form().frame_switch_window, Qt::LeftButton);
        QVERIFY(panel_->Toolbar()->IsSwitching());
        panel_->ReponseApplicationWindowInfo(WindowList(3));
        PanelSignalLog log(*panel_);
        panel_->Form().btn_cancel_window->click();
        QCOMPARE(log.Take(), QStringList{"hideWind"});
        QVERIFY(panel_->IsCutoverMode());
        QVERIFY(!panel_->Toolbar()->IsSwitching());
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(WindowList(3));
        panel_->OnBeforeStartPushStream();
        QVERIFY(log.log.contains("cutoverStream(0,0)"));
    }

    void closingFromTheToolbar()
    {
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(WindowList(3));
        panel_->OnBeforeStartPushStream();
        emit panel_->Toolbar()->CutoverStream();
        PanelSignalLog log(*panel_, true);
        emit panel_->Toolbar()->CloseStream();
        // The order matters: the mode is cleared and topmost given up before the stream ends, and
        // the start page is asked for last.
        QCOMPARE(log.Take(), (QStringList{"setCutoverModule(false)", "cancleTopmost", "hideWind", "endStream",
                                          "showStartPushStream"}));
    }

    void pauseAndResume()
    {
        const auto list = WindowList(3);
        windows_->SetWindows(DesktopOf(list));
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);
        panel_->CaptureItems()[2]->Select();
        panel_->OnBeforeStartPushStream();
        PanelSignalLog log(*panel_);
        emit panel_->Toolbar()->ChangeStreamState(true);
        QVERIFY(panel_->IsPaused());
        emit panel_->Toolbar()->ChangeStreamState(false);
        QVERIFY(!panel_->IsPaused());
        // Toggles, so after the resume above it pauses. OnCallSharedWindow() then resumes, which
        // gives the second pair in the log.
        panel_->slot_pause_and_resume();
        panel_->OnCallSharedWindow();
        QCOMPARE(log.Take(), (QStringList{"pauseStream", "resumeStream", "pauseStream", "resumeStream"}));
        // The start brings the window to the front once, as in startTable(); the other two entries
        // come from the pause and resume steps.
        QCOMPARE(windows_->BroughtToFront(), (std::vector<zr::os::WindowId>{102, 102, 102}));
    }

    void foreignThreadNoticesArriveInOrder()
    {
        // Notices the controller passes on from its own thread.
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(WindowList(3));
        panel_->OnBeforeStartPushStream();
        // Makes the toolbar active. An inactive toolbar does not act on notices beyond moving its
        // frame, and the close that notice 2 causes would then be missing from the sequence.
        emit panel_->Toolbar()->ShowSgl();
        emit panel_->Toolbar()->CutoverStream();
        QVERIFY(panel_->IsCutoverMode());

        QStringList arrived;
        bool offThread = false;
        auto note = [&](const QString& what) {
            arrived << what;
            offThread = offThread || QThread::currentThread() != qApp->thread();
        };
        // Context object of the lambdas: it lives on the main thread, so they run there. Declared
        // after the locals they capture, it is destroyed before them and the connections end in
        // time.
        QObject receiver;
        connect(panel_->Toolbar(), &ApplicationWindow::SetRect, &receiver,
                [&](int, int itype, long, long, long, long) { note(QStringLiteral("SetRect(%1)").arg(itype)); });
        connect(panel_, &StreamControlPanel::endStream, &receiver, [&] { note("endStream"); });
        connect(panel_, &NormalStreamControlPanel::showStartPushStream, &receiver,
                [&] { note("showStartPushStream"); });

        std::thread controller([this] {
            for (int itype : {1, 3, 11, 4, 5, 2})
                panel_->SetStreamWindowRect(itype, 1, 2, 3, 4);
        });
        controller.join();
        // The main thread has not run its event loop since the controller started, so nothing may
        // have been delivered yet; the notices have to be waiting in its queue.
        QVERIFY(arrived.isEmpty());
        // Notice 2 also closes the toolbar, whose close ends the stream too.
        QTRY_COMPARE(arrived.size(), 10);
        // Five SetRect entries for the first five notices. Notice 2 then ends the stream, is
        // passed to the toolbar, and the toolbar's close ends it once more: 5 + 2 + 1 + 2 = 10.
        QCOMPARE(arrived, (QStringList{"SetRect(1)", "SetRect(3)", "SetRect(11)", "SetRect(4)", "SetRect(5)",
                                       "endStream", "showStartPushStream", "SetRect(2)", "endStream",
                                       "showStartPushStream"}));
        QVERIFY(!offThread);
        QVERIFY(!panel_->IsCutoverMode());
        QVERIFY(!panel_->Toolbar()->IsActive());
    }

    void startUpSettings_data()
    {
        QTest::addColumn<QString>("touchBack");
        QTest::addColumn<QString>("clarity");
        QTest::addColumn<QString>("touchAfter");
        QTest::addColumn<int>("bitRate");
        // With nothing stored, touch back comes out as on and is readable from the settings after
        // the panel is built.
        QTest::newRow("nothing stored") << "" << "" << "true" << 1024;
        QTest::newRow("touch off, UHD") << "false" << "UHD" << "false" << 2048;
        QTest::newRow("touch on, smooth") << "true" << "FL" << "true" << 512;
        // A clarity name that is not known gives the middle rate, 1024.
        QTest::newRow("unknown clarity") << "true" << "4K" << "true" << 1024;
    }

    void startUpSettings()
    {
        QFETCH(QString, touchBack);
        QFETCH(QString, clarity);
        QFETCH(QString, touchAfter);
        QFETCH(int, bitRate);
        if (touchBack == "false")
            ZRConfigSys::SetTouchBack(false);
        else if (touchBack == "true")
            ZRConfigSys::SetTouchBack(true);
        ZRConfigSys::SetHDMode(clarity.toStdWString());
        // The panel reads its settings when it is constructed. The fixture's panel was built
        // before this row stored its values, so a second one is needed.
        NormalStreamControlPanel panel;
        QCOMPARE(QString::fromStdString(ZRConfigSys::GetTouchBack()), touchAfter);
        QCOMPARE(panel.BitRate(), bitRate);
        QCOMPARE(panel.Toolbar()->MorePopup()->IsClarityEnabled(), true);
    }

    void toolbarTogglesAgreeWithTheirIconsAndRequests()
    {
        // What the button shows, what the next press asks and what the
        // receiver is told stay in step, on and off, several times over.
        ApplicationWindow* toolbar = panel_->Toolbar();
        const auto& ui = toolbar->Form();
        auto release = [](QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5)); };
        emit toolbar->ShowSgl();
        // After this the full screen button can be pressed; the check of "able" below confirms it.
        panel_->SetNumberOfWindow(2);
        QCOMPARE(ui.icon_touch->property("switch").toString(), QStringLiteral("on"));
        QCOMPARE(ui.icon_full_screen->property("state").toString(), QStringLiteral("full"));
        QCOMPARE(ui.icon_full_screen->property("able").toString(), QStringLiteral("true"));
        PanelSignalLog log(*panel_);
        // Touch back starts as on, so the first press turns it off. Each press goes from the
        // toolbar to the panel, which sends the request, stores the setting and puts the icon in
        // step.
        for (const bool on : {false, true, false, true}) {
            release(ui.frame_touch);
            QCOMPARE(log.Take(), QStringList{on ? "openTouchBack" : "closeTouchBack"});
            QCOMPARE(ui.icon_touch->property("switch").toString(), QString::fromLatin1(on ? "on" : "off"));
            QCOMPARE(ZRConfigSys::GetTouchBack(), std::string(on ? "true" : "false"));
        }
        for (const bool on : {true, false, true}) {
            release(ui.frame_full_screen);
            // Filtered, so that other requests sent by the same press do not matter here.
            QCOMPARE(log.Take().filter("fullScreen"), QStringList{QStringLiteral("fullScreen(%1)").arg(on ? "true" : "false")});
            QCOMPARE(ui.icon_full_screen->property("state").toString(), QString::fromLatin1(on ? "narrow" : "full"));
        }
        // The receiver's report has the last word.
        panel_->SetFullScreenStatus(false);
        QCOMPARE(ui.icon_full_screen->property("state").toString(), QStringLiteral("full"));
        release(ui.frame_full_screen);
        QCOMPARE(log.Take().filter("fullScreen"), QStringList{"fullScreen(true)"});
    }

    void aFreshToolbarDrawsEveryStateIcon()
    {
        // Each icon's style sheet draws only states with both properties
        // set; a toolbar no notice has reached yet still shows them.
        ApplicationWindow toolbar;
        const auto& ui = toolbar.Form();
        for (QWidget* icon : {static_cast<QWidget*>(ui.icon_full_screen), static_cast<QWidget*>(ui.icon_touch)})
            QVERIFY2(icon->property("able").isValid(), qPrintable(icon->objectName()));
        QVERIFY(ui.icon_full_screen->property("state").isValid());
        QVERIFY(ui.icon_touch->property("switch").isValid());
    }

    void theStreamStartsWithTheChosenClarity_data()
    {
        QTest::addColumn<int>("clarity");
        QTest::addColumn<int>("bitRate");
        // A negative clarity means that the popup is not touched and the rate at start-up is used.
        QTest::newRow("as stored") << -1 << 1024;
        QTest::newRow("best") << 0 << 2048;
        QTest::newRow("smooth") << 2 << 512;
    }
    void theStreamStartsWithTheChosenClarity()
    {
        QFETCH(int, clarity);
        QFETCH(int, bitRate);
        if (clarity >= 0)
            emit panel_->Toolbar()->MorePopup()->ClarityChange(clarity);
        PanelSignalLog log(*panel_);
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(WindowList(2));
        panel_->OnBeforeStartPushStream();
        // Keeps the two requests that matter and, with them, their order: the rate has to be known
        // before the stream starts.
        const QStringList sent = log.Take().filter(QRegularExpression("^(changeBitRateSgl|startStream)"));
        QCOMPARE(sent, (QStringList{QStringLiteral("changeBitRateSgl(%1)").arg(bitRate), "startStream(0,false,0)"}));
    }

    void receiverBitRates()
    {
        PanelSignalLog log(*panel_);
        panel_->OnReceiverBitRateChange(128);
        // A reported 256 is sent on as 1024, while 128 and 2048 pass unchanged.
        panel_->OnReceiverBitRateChange(256);
        panel_->OnReceiverBitRateChange(2048);
        QCOMPARE(log.Take(),
                 (QStringList{"changeBitRateSgl(128)", "changeBitRateSgl(1024)", "changeBitRateSgl(2048)"}));
        QVERIFY(panel_->Toolbar()->MorePopup()->IsClarityEnabled());
        // A rate of 128 locks the clarity choice. The lock is not permanent: the first 128 above
        // was lifted by the higher rates that followed.
        panel_->OnReceiverBitRateChange(128);
        QVERIFY(!panel_->Toolbar()->MorePopup()->IsClarityEnabled());
    }

    void aspectRatioOfAWindowIsNotStored()
    {
        const auto list = WindowList(3);
        windows_->SetWindows(DesktopOf(list));
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);
        panel_->CaptureItems()[2]->Select();
        panel_->OnBeforeStartPushStream();
        // While a window is cast, the change applies to the running stream but leaves the stored
        // setting alone.
        emit panel_->Toolbar()->AspectRatioChange(true);
        QCOMPARE(ZRConfigSys::GetKeepRatio(), std::string("false"));
        QVERIFY(panel_->IsKeepRatio());

        // No window tile is selected this time, so the desktop is cast, and the same change is now
        // stored.
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);
        panel_->OnBeforeStartPushStream();
        emit panel_->Toolbar()->AspectRatioChange(true);
        QCOMPARE(ZRConfigSys::GetKeepRatio(), std::string("true"));
    }

    void languageChangeRetranslatesTheForm()
    {
        class Upper : public QTranslator {
        public:
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                // The context has to match the form's class name exactly as spelled here. Other
                // contexts get a null string, which makes Qt fall back to the source text.
                return qstrcmp(context, "ZRNormalStreamContolPanel") == 0 ? QString::fromLatin1(source).toUpper()
                                                                         : QString();
            }
            // No translation file is loaded, so the base class would report itself empty and Qt
            // would not announce a language change.
            bool isEmpty() const override { return false; }
        } upper;
        QCoreApplication::installTranslator(&upper);
        // The application posts the language change to its top-level widgets, so the queue is
        // flushed before the labels are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(panel_->Form().label_mirror_title->text(), QStringLiteral("MIRROR_TITLE"));
        QCOMPARE(panel_->Form().btn_castscreen_window->text(), QStringLiteral("FUNCTION_MIRROR"));
        // The translator is a local object, so it is removed before it goes out of scope. This
        // also shows that the texts return to their sources.
        QCoreApplication::removeTranslator(&upper);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(panel_->Form().label_mirror_title->text(), QStringLiteral("mirror_title"));
    }
};

QTEST_MAIN(NormalPanelTest)
#include "normal_panel_test.moc"
