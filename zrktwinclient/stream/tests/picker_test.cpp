/*
 * Drives the panel's window picker from outside: a list goes in through
 * ReponseApplicationWindowInfo after OnStartMirror, and the tests read back the tiles, the
 * thumbnails, the selection and the signals a choice sends. The windows present on the desktop are
 * set separately from the list, so a test can make the two disagree. Entries 0 and 1 are the
 * desktops, and entry i from 2 on is a window with the id 100 + i, so choosing tile 11 ends in
 * startStream(111,...). Thumbnails are counted in one shared instance, so a closed picker must
 * bring that count back to zero.
 */
#include "zrktwinclient/stream/tests/NormalPanelFixture.h"

class PickerTest : public NormalPanelFixture {
    Q_OBJECT

private slots:
    void init() { SetUpPanel(); }
    void cleanup() { TearDownPanel(); }

    void pickerBuildTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("rowLengths");  // tiles per row, the desktops first
        QTest::newRow("desktops only") << 2 << QList<int>{2};
        QTest::newRow("one window") << 3 << QList<int>{2, 1};
        // Four windows fill a row below the desktops: 6 entries are 2 desktops and 4 windows, and
        // a seventh entry opens a new row.
        QTest::newRow("a full row") << 6 << QList<int>{2, 4};
        QTest::newRow("a row and one") << 7 << QList<int>{2, 4, 1};
        QTest::newRow("three rows") << 14 << QList<int>{2, 4, 4, 4};
    }

    void pickerBuildTable()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, rowLengths);
        const auto list = WindowList(count);
        windows_->SetWindows(DesktopOf(list));
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);

        const auto& tiles = panel_->CaptureItems();
        QCOMPARE(int(tiles.size()), count);
        QList<int> rows;
        // A tile whose y differs from that of the tile before it starts a new row. No tile inside
        // the container has y -1, so the first tile opens the first row and rows.last() never
        // meets an empty list. Seven entries give 2, 4, 1.
        int lastY = -1;
        for (ZRWindowCaptureItem* tile : tiles) {
            QVERIFY(tile->isVisible());
            const int y = tile->mapTo(panel_->Form().listscrollWidgets, QPoint(0, 0)).y();
            if (y != lastY) {
                rows << 0;
                lastY = y;
            }
            ++rows.last();
        }
        QCOMPARE(rows, rowLengths);
        for (int i = 0; i < count; ++i)
            QCOMPARE(tiles[i]->Index(), i);
        QCOMPARE(tiles[0]->Form().label_window_name->text(), QStringLiteral("computer_desktop"));
        QCOMPARE(tiles[1]->Form().label_window_name->text(), QStringLiteral("extend_screen"));
        if (count > 2)
            QCOMPARE(tiles[2]->Form().label_window_name->text(), QStringLiteral("Window 2"));

        QStringList headings;
        // Only direct children can be headings, since each tile carries a name label of its own
        // further down.
        for (QLabel* label : panel_->Form().listscrollWidgets->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (!label->text().isEmpty())
                headings << label->text();
        const QStringList expectedHeadings =
            count > 2 ? QStringList{"computer_desktop", "window"} : QStringList{"computer_desktop"};
        QCOMPARE(headings, expectedHeadings);

        QCOMPARE(DwmThumbnails::Instance().Count(), count - 2);
        for (int i = 2; i < count; ++i)
            QCOMPARE(DwmThumbnails::Instance().SourceOf(tiles[i]->Thumbnail()), kFirstWindow + i);
        QCOMPARE(CheckedTile(*panel_), 0);
        QVERIFY(panel_->IsPickerActive());
        // The view may show only after events have run, so this waits. With two entries there is
        // no tiles[2], and the left side of the || keeps it from being read.
        QTRY_VERIFY(count == 2 || DwmThumbnails::Instance().ViewOf(tiles[2]->Thumbnail())->isVisible());

        // Cancelling undoes the whole build, the container's layout included: a widget that still
        // has a layout does not take another, so the next list could not be laid out.
        panel_->Form().btn_cancel_window->click();
        QCOMPARE(DwmThumbnails::Instance().Count(), 0);
        QVERIFY(panel_->CaptureItems().empty());
        QVERIFY(!panel_->IsPickerActive());
        QCOMPARE(panel_->Form().stackedWidget_all->currentIndex(), 0);
        QVERIFY(panel_->Form().listscrollWidgets->layout() == nullptr);
    }

    void aSecondListReplacesTheFirst()
    {
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(WindowList(5));
        panel_->ReponseApplicationWindowInfo(WindowList(4));
        QCOMPARE(panel_->CaptureItems().size(), size_t(4));
        QCOMPARE(DwmThumbnails::Instance().Count(), 2);
        // Replaced tiles are deleted through a posted event and stay children of the container
        // until it runs. Sending the DeferredDelete events by hand makes the count of children
        // below final.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(panel_->Form().listscrollWidgets->findChildren<ZRWindowCaptureItem*>().size(), 4);
        for (ZRWindowCaptureItem* tile : panel_->CaptureItems())
            QVERIFY(tile->parentWidget() == panel_->Form().listscrollWidgets);
    }

    void emptyListLeavesThePickerEmpty()
    {
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo({});
        // The panel still turns to page 1, so the page alone does not tell whether a picker is
        // active.
        QCOMPARE(panel_->Form().stackedWidget_all->currentIndex(), 1);
        QVERIFY(panel_->CaptureItems().empty());
        QVERIFY(!panel_->IsPickerActive());
    }

    void keyboardNavigation()
    {
        const auto list = WindowList(14);
        windows_->SetWindows(DesktopOf(list));
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);
        QCoreApplication::processEvents();
        QScrollBar* bar = panel_->Form().scrollArea->verticalScrollBar();
        // With a range of 0 the checks on scrolling up and down would pass without any movement,
        // as the value would equal both ends.
        QVERIFY(bar->maximum() > 0);
        struct Step {
            Qt::Key key;
            int index;
            int scrollChange;  // -1 up, 0 none, 1 down
        };
        // The rows are 0-1, 2-5, 6-9 and 10-13. Up and Down keep the column where the target row
        // has it: Down from 1 gives 3, the second tile of its row, while Up from 5, a fourth tile,
        // gives 1, the last desktop. Up at 1 keeps the choice but still scrolls, whereas Left at 0
        // does neither.
        const Step steps[] = {
            {Qt::Key_Right, 1, 0},  {Qt::Key_Right, 2, 1}, {Qt::Key_Down, 6, 1},   {Qt::Key_Down, 10, 1},
            {Qt::Key_Right, 11, 0}, {Qt::Key_Up, 7, -1},  {Qt::Key_Left, 6, 0},   {Qt::Key_Left, 5, -1},
            {Qt::Key_Up, 1, -1},    {Qt::Key_Up, 1, -1},  {Qt::Key_Down, 3, 1},   {Qt::Key_Up, 1, -1},
            {Qt::Key_Left, 0, 0},   {Qt::Key_Left, 0, 0},
        };
        for (const Step& step : steps) {
            const int before = bar->value();
            QTest::keyClick(panel_, step.key);
            QCOMPARE(panel_->SelectedIndex(), step.index);
            QCOMPARE(CheckedTile(*panel_), step.index);
            // A bar already at its end cannot go further, so standing at that end is accepted as
            // well.
            if (step.scrollChange > 0)
                QVERIFY(bar->value() > before || bar->value() == bar->maximum());
            else if (step.scrollChange < 0)
                QVERIFY(bar->value() < before || bar->value() == 0);
            else
                QCOMPARE(bar->value(), before);
        }

        // The last tile: Right stays and, at a row's first tile, scrolls.
        for (int i = 0; i < 13; ++i)
            QTest::keyClick(panel_, Qt::Key_Right);
        QCOMPARE(panel_->SelectedIndex(), 13);
        bar->setValue(0);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(panel_, Qt::Key_Left);
        QCOMPARE(panel_->SelectedIndex(), 10);
        QTest::keyClick(panel_, Qt::Key_Right);
        QCOMPARE(panel_->SelectedIndex(), 11);

        PanelSignalLog log(*panel_);
        QTest::keyClick(panel_, Qt::Key_Return);
        QCOMPARE(log.Take().mid(0, 3), (QStringList{"keepRatioScreen(true)", "changeBitRateSgl(1024)", "startStream(111,false,2)"}));
        QVERIFY(!panel_->IsPickerActive());
    }

    void thePickerTakesOnlyItsOwnKeys()
    {
        const auto list = WindowList(4);
        windows_->SetWindows(DesktopOf(list));
        QLineEdit elsewhere;
        elsewhere.show();
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);
        // No grab: the X server hands every other program its own typing.
        QCOMPARE(QWidget::keyboardGrabber(), static_cast<QWidget*>(nullptr));
        PanelSignalLog log(*panel_);
        QTest::keyClick(&elsewhere, Qt::Key_Right);
        QTest::keyClick(&elsewhere, Qt::Key_Return);
        QCOMPARE(panel_->SelectedIndex(), 0);
        QVERIFY(log.Take().filter("startStream").isEmpty());
        QVERIFY(panel_->IsPickerActive());
        // Inside the picker, even where the scroll area would take the
        // arrows, the keys move the choice.
        QTest::keyClick(panel_->Form().scrollArea, Qt::Key_Right);
        // The viewport is a widget of its own inside the scroll area, so both are tried. Each
        // Right counts once, which takes the selection from 0 to 2 and makes Return start window
        // 102.
        QTest::keyClick(panel_->Form().scrollArea->viewport(), Qt::Key_Right);
        QCOMPARE(panel_->SelectedIndex(), 2);
        QTest::keyClick(panel_->Form().scrollArea, Qt::Key_Return);
        QCOMPARE(log.Take().filter("startStream"), QStringList{"startStream(102,false,2)"});
    }

    void doubleClickClearsThePickerSafely()
    {
        const auto list = WindowList(7);
        windows_->SetWindows(DesktopOf(list));
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);
        PanelSignalLog log(*panel_);
        // The QPointer turns null when the tile is destroyed. The panel drops the tile while the
        // tile's own double-click handler is still running, so the object has to outlive that
        // handler and goes only with the deferred deletes below.
        QPointer<ZRWindowCaptureItem> clicked = panel_->CaptureItems()[4];
        QTest::mouseDClick(clicked, Qt::LeftButton);
        QCOMPARE(log.Take(), (QStringList{"keepRatioScreen(true)", "changeBitRateSgl(1024)", "startStream(104,false,2)", "closeTouchBack",
                                          "showCancelPushStream(1)"}));
        QVERIFY(panel_->CaptureItems().empty());
        QCOMPARE(DwmThumbnails::Instance().Count(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!clicked);
        QVERIFY(panel_->Form().listscrollWidgets->findChildren<ZRWindowCaptureItem*>().isEmpty());
    }

    void doubleClickOnAGoneWindowRebuildsFromItsHandler()
    {
        const auto list = WindowList(5);
        auto desktop = DesktopOf(list);
        desktop.erase(desktop.begin() + 1);  // window 103 is gone
        windows_->SetWindows(desktop);
        panel_->OnStartMirror();
        panel_->ReponseApplicationWindowInfo(list);
        // Tile 3 is the window just removed from the desktop. The panel builds the picker anew
        // without it, inside the old tile's handler, and puts the choice back on tile 0.
        QTest::mouseDClick(panel_->CaptureItems()[3], Qt::LeftButton);
        QCOMPARE(panel_->CaptureItems().size(), size_t(4));
        QCOMPARE(DwmThumbnails::Instance().Count(), 2);
        QCOMPARE(CheckedTile(*panel_), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(panel_->Form().listscrollWidgets->findChildren<ZRWindowCaptureItem*>().size(), 4);
        // Tile 3 of the new picker is window 104, which does exist, so this double click ends the
        // picker.
        QTest::mouseDClick(panel_->CaptureItems()[3], Qt::LeftButton);
        QVERIFY(panel_->CaptureItems().empty());
    }
};

QTEST_MAIN(PickerTest)
#include "picker_test.moc"
