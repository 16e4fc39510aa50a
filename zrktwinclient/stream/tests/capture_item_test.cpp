/*
 * Checks one picker tile, ZRWindowCaptureItem, inside a real scroll area, together with the
 * DwmThumbnails singleton that holds the live pictures. A tile registers a source window against a
 * host window, then MoveThumbnail() places a view on the host over the tile's picture, clipped to
 * the visible part of the list. The singleton is shared by all tests, so init() gives it a
 * recording grabber and cleanup() takes it back after the tiles are gone. The tests also cover
 * captions, selection signals and the end of a view's life.
 */
#include "zrktwinclient/stream/ZRWindowCaptureItem.h"

#include "zrktwinclient/stream/DwmThumbnails.h"
#include "zrktwinclient/stream/RecordingThumbnailGrabber.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

// A host window with a scroll area of a fixed height holding one tile
// below a spacer, as the picker lays them out.
class CaptureItemTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Ownership moves to the singleton; grabber_ is kept as a plain pointer for reading the
        // recorded grabs.
        auto grabber = std::make_unique<RecordingThumbnailGrabber>();
        grabber_ = grabber.get();
        DwmThumbnails::Instance().SetGrabber(std::move(grabber));
        host_ = new QWidget();
        host_->resize(400, 400);
        area_ = new QScrollArea(host_);
        area_->setGeometry(20, 50, 300, 200);
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* list = new QWidget();
        auto* layout = new QVBoxLayout(list);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // The space above lets the picture sit well below the band's top, and the 400 below the
        // tile lets the list scroll until the picture has left the band.
        layout->addSpacing(100);
        tile_ = new ZRWindowCaptureItem(list);
        layout->addWidget(tile_);
        layout->addSpacing(400);
        area_->setWidget(list);
        host_->show();
        QVERIFY(QTest::qWaitForWindowExposed(host_));
    }

    void cleanup()
    {
        // Deletes the scroll area and the tile with the host, while the grabber is still
        // installed. A tile that a test has deleted itself has already left its parent's child
        // list, so it is not deleted twice.
        delete host_;
        DwmThumbnails::Instance().SetGrabber(nullptr);
    }

    void desktopTilesShowTheirPicture()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("desktop.png"));
        QImage picture(640, 360, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(path));
        WindowCaptureinfo desktop;
        desktop.imagePath = path.toStdString();

        tile_->SetDesktopTile(1, desktop);
        QCOMPARE(tile_->Index(), 1);
        // Index 1 is captioned as the extended screen, index 0 as the computer's desktop.
        QCOMPARE(tile_->Form().label_window_name->text(), QStringLiteral("extend_screen"));
        const QPixmap shown = tile_->Form().label_picture->pixmap(Qt::ReturnByValue);
        // The picture keeps its shape inside 154 x 88: at width 154 the height is 154 * 360 / 640
        // = 86.6, cut to 86.
        QCOMPARE(shown.size(), QSize(154, 86));

        WindowCaptureinfo missing;
        // An unreadable file leaves the picture empty but must not cost the tile its caption.
        missing.imagePath = folder.filePath(QStringLiteral("none.png")).toStdString();
        ZRWindowCaptureItem other;
        other.SetDesktopTile(0, missing);
        QCOMPARE(other.Form().label_window_name->text(), QStringLiteral("computer_desktop"));
        QVERIFY(other.Form().label_picture->pixmap(Qt::ReturnByValue).isNull());
    }

    void thumbnailFollowsThePictureAndIsClipped_data()
    {
        // Where the band of the visible list lies relative to the picture
        // (88 high): scrolled by `scroll` in a viewport `bandHeight` high.
        QTest::addColumn<int>("scrollPastPicture");  // scroll value minus the picture's offset
        QTest::addColumn<int>("bandBelowPicture");   // band bottom minus the picture's top
        QTest::addColumn<int>("expectedTop");        // relative to the picture's top, unscrolled
        QTest::addColumn<int>("expectedHeight");     // 0: not shown
        QTest::newRow("whole") << -100 << 400 << 0 << 88;
        // The band ends 40 below the picture's top, so the upper 40 of its 88 rows remain.
        QTest::newRow("cut at the bottom") << -100 << 40 << 0 << 40;
        // Scrolled 32 past the picture's top, so the view starts 32 lower and 88 - 32 = 56 rows
        // remain.
        QTest::newRow("cut at the top") << 32 << 400 << 32 << 56;
        QTest::newRow("scrolled past the top") << 100 << 400 << 0 << 0;
        QTest::newRow("below the band") << -100 << -5 << 0 << 0;
    }

    void thumbnailFollowsThePictureAndIsClipped()
    {
        QFETCH(int, scrollPastPicture);
        QFETCH(int, bandBelowPicture);
        QFETCH(int, expectedTop);
        QFETCH(int, expectedHeight);
        WindowCaptureinfo window;
        window.title = "  Report.odt - Writer  ";
        window.hwnd = 4242;
        tile_->RegisterThumbnail(5, window, static_cast<HWND>(host_->winId()));
        QCOMPARE(tile_->Index(), 5);
        QCOMPARE(tile_->Form().label_window_name->text(), QStringLiteral("Report.odt - Writer"));
        QVERIFY(tile_->Thumbnail() != 0);
        QCOMPARE(DwmThumbnails::Instance().SourceOf(tile_->Thumbnail()), HWND(4242));

        // Measured in the list's own coordinates, so the value does not depend on the scroll
        // position. It includes the spacer and the tile's inner margins.
        const int pictureOffset = tile_->Form().label_picture->mapTo(area_->widget(), QPoint(0, 0)).y();
        const int scroll = std::max(0, pictureOffset + scrollPastPicture);
        const int pictureTopInBand = pictureOffset - scroll;
        // The table speaks of the viewport, but resize() sets the outer size, so the frame is
        // added on both sides. In the "cut at the bottom" row the picture lies 100 down the band,
        // giving a viewport of 100 + 40 = 140.
        area_->resize(area_->width(), std::max(1, pictureTopInBand + bandBelowPicture) + 2 * area_->frameWidth());
        area_->verticalScrollBar()->setValue(scroll);
        // A scroll bar clamps its value to its range. If the list were too short, the expected
        // numbers would describe another position, so this is checked first.
        QCOMPARE(area_->verticalScrollBar()->value(), scroll);
        tile_->MoveThumbnail(scroll);

        QWidget* view = DwmThumbnails::Instance().ViewOf(tile_->Thumbnail());
        QVERIFY(view);
        // The view belongs to the host, not to the scroll area, so Qt does not clip it to the
        // list. The tile has to cut the rectangle itself.
        QCOMPARE(view->parentWidget(), host_);
        if (expectedHeight == 0) {
            QVERIFY(!view->isVisible());
            return;
        }
        const QPoint viewport = area_->viewport()->mapTo(host_, QPoint(0, 0));
        const QPoint picture = tile_->Form().label_picture->mapTo(host_, QPoint(0, 0));
        QVERIFY(view->isVisible());
        QCOMPARE(view->x(), picture.x());
        QCOMPARE(view->width(), 154);
        // For "cut at the top" this is -32 + 32 = 0: the view begins exactly at the viewport's
        // upper edge.
        QCOMPARE(view->y() - viewport.y(), pictureTopInBand + expectedTop);
        QCOMPARE(view->height(), expectedHeight);
        QVERIFY(!grabber_->Grabs().empty());
        QCOMPARE(grabber_->Grabs().front(), HWND(4242));
    }

    void longCaptionsAlignLeft()
    {
        WindowCaptureinfo window;
        window.title = std::string(120, 'W');
        window.hwnd = 7;
        tile_->RegisterThumbnail(2, window, static_cast<HWND>(host_->winId()));
        QCOMPARE(tile_->Form().label_window_name->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        window.title = "Mail";
        tile_->RegisterThumbnail(2, window, static_cast<HWND>(host_->winId()));
        QCOMPARE(tile_->Form().label_window_name->alignment(), Qt::Alignment(Qt::AlignCenter));
        // Registering a tile again replaces its thumbnail instead of adding a second one.
        QCOMPARE(DwmThumbnails::Instance().Count(), 1);
    }

    void thumbnailsNeverOutliveTheirTile()
    {
        WindowCaptureinfo window;
        window.hwnd = 9;
        tile_->RegisterThumbnail(2, window, static_cast<HWND>(host_->winId()));
        tile_->MoveThumbnail(0);
        // QPointer turns null when the widget is destroyed. The checks follow without an event
        // loop, so the view has to be deleted at once and not by deleteLater().
        QPointer<QWidget> view = DwmThumbnails::Instance().ViewOf(tile_->Thumbnail());
        QVERIFY(view);
        tile_->UnRegisterThumbnail();
        QVERIFY(!view);
        QCOMPARE(DwmThumbnails::Instance().Count(), 0);

        tile_->RegisterThumbnail(2, window, static_cast<HWND>(host_->winId()));
        view = DwmThumbnails::Instance().ViewOf(tile_->Thumbnail());
        delete tile_;
        QVERIFY(!view);
        QCOMPARE(DwmThumbnails::Instance().Count(), 0);
    }

    void unknownHostRegistersNothing()
    {
        WindowCaptureinfo window;
        window.hwnd = 9;
        // A handle that belongs to no widget of this program. Registration yields 0, and the later
        // move and unregister calls must accept that value.
        tile_->RegisterThumbnail(2, window, HWND(0x7fffff01));
        QCOMPARE(tile_->Thumbnail(), HTHUMBNAIL(0));
        tile_->MoveThumbnail(0);
        tile_->UnRegisterThumbnail();
        QCOMPARE(DwmThumbnails::Instance().Count(), 0);
    }

    void gonePicturesAreRefreshedAway()
    {
        // A short interval keeps the test quick. It is a setting of the shared singleton, so it is
        // put back at the end.
        DwmThumbnails::Instance().SetRefreshInterval(10);
        WindowCaptureinfo window;
        window.hwnd = 31;
        tile_->RegisterThumbnail(2, window, static_cast<HWND>(host_->winId()));
        tile_->MoveThumbnail(0);
        const size_t first = grabber_->Grabs().size();
        // Needs at least three further grabs, which shows that the refresh repeats instead of
        // running once.
        QTRY_VERIFY(grabber_->Grabs().size() > first + 2);
        DwmThumbnails::Instance().SetRefreshInterval(250);
    }

    void pressSelectsDoubleClickStarts()
    {
        tile_->RegisterThumbnail(3, WindowCaptureinfo(), static_cast<HWND>(host_->winId()));
        QSignalSpy click(tile_, &ZRWindowCaptureItem::Click);
        QSignalSpy doubleClick(tile_, &ZRWindowCaptureItem::DoubleClick);
        QVERIFY(!tile_->IsChecked());
        QTest::mousePress(tile_, Qt::LeftButton);
        QCOMPARE(click.count(), 1);
        QCOMPARE(click.at(0).at(0).toInt(), 3);
        QVERIFY(tile_->IsChecked());
        QCOMPARE(tile_->Form().label_window_name->property("isCheck").toBool(), true);
        QTest::mouseDClick(tile_, Qt::LeftButton);
        QCOMPARE(doubleClick.count(), 1);
        // A simulated double click can contain presses of its own, so the count is read here
        // instead of being assumed.
        const int clicks = click.count();
        tile_->SetChecked(false);
        // Select() behaves like a press: it checks the tile and sends Click.
        tile_->Select();
        QCOMPARE(click.count(), clicks + 1);
        QVERIFY(tile_->IsChecked());
    }

private:
    // Owns the scroll area, the list and the tile as child widgets.
    QWidget* host_ = nullptr;
    QScrollArea* area_ = nullptr;
    ZRWindowCaptureItem* tile_ = nullptr;
    RecordingThumbnailGrabber* grabber_ = nullptr;
};

QTEST_MAIN(CaptureItemTest)
#include "capture_item_test.moc"
