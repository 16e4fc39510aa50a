// The reverse-screen window on its own (offscreen, the desktop's available
// area given by the test): its size for the receiver's screen, normal and
// maximised; refused sizes; the first frame of each start; frames after
// an exit; what the window shows.
#include "platform/Formkit/DPIHelper.h"
#include "platform/QtAV/VideoOutput.h"
#include "platform/QtAV/swscale/SwscalePictureConverter.h"
#include "platform/QtAV/tests/I420TestPicture.h"
#include "zrktwinclient/stream/Ui_ZRRevresePlayClient.h"
#include "zrktwinclient/stream/ZRRevresePlayClient.h"
#include "zrktwinclient/stream/ZRVideoRenderer.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"
#include "zrktwinclient/windows/tests/QuietMainWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Hands over one picture on the calling thread, so a test can check the counters right after the
// call.
void Push(ZRRevresePlayClient& window, I420TestPicture& picture)
{
    window.RenderYuvFrame(picture.width, picture.height, picture.planes, picture.pitches);
}

// Counts the frames that reached the renderer's output, whether or not they were painted; painted
// frames have a counter of their own.
uint64_t Received(ZRVideoRenderer* renderer) { return renderer->VideoOutput()->statistics().received; }

}  // namespace

// The tests play the receiver and the panel by emitting the window's own signals and then read its
// widgets. Each test has its own window, but the pixel ratio, the picture converter and the source
// of the desktop's area are shared by the whole process.
class ReverseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The sizes and pixel positions expected below are plain pixels, so the ratio is pinned
        // and the screen's own scaling cannot change them.
        DPIHelper::SetDevicePixelRatioOverride(1.0);
        QtAV::InstallPictureConverter(&QtAV::SwscaleI420ToBgra);
    }

    // The source is static and would otherwise pass the area of one test on to the next, even to
    // one that sets none.
    void cleanup() { ZRRevresePlayClient::SetAvailableGeometrySource(nullptr); }

    void normalSizeFollowsTheReceiverAndTheDesktop_data()
    {
        QTest::addColumn<QSize>("receiver");
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("video");
        QTest::addColumn<QSize>("videoAfterRestore");  // empty: not checked
        // Two thirds of the receiver's 1920x1080 are 1280x720. The window adds the title bar of
        // 40, which gives 760.
        QTest::newRow("two thirds fit") << QSize(1920, 1080) << QSize(1920, 1040) << QSize(1280, 760)
                                        << QSize(1280, 720) << QSize(1280, 720);
        // Two thirds of 3840 are 2560, wider than the desktop. The video takes two thirds of the
        // desktop's width instead, 1280, and the height follows the receiver's shape: 1280 * 2160
        // / 3840 = 720.
        QTest::newRow("4K by the desktop's width") << QSize(3840, 2160) << QSize(1920, 1040) << QSize(1280, 760)
                                                   << QSize(1280, 720) << QSize();
        // Two thirds of 1366 are 910.67, cut to 910. The height is then 910 * 1080 / 1920 =
        // 511.875, which the first layout rounds to 512 and the return from maximised cuts to 511.
        QTest::newRow("small desktop rounds, restore truncates")
            << QSize(1920, 1080) << QSize(1366, 728) << QSize(910, 552) << QSize(910, 512) << QSize(910, 511);
        // Two thirds of the receiver would be 720x1280, taller than the desktop. The video then
        // gets two thirds of the desktop both ways, 1280 and 693 (from 693.33), and does not keep
        // the portrait shape.
        QTest::newRow("portrait too tall") << QSize(1080, 1920) << QSize(1920, 1040) << QSize(1280, 733)
                                           << QSize(1280, 693) << QSize(1280, 693);
    }

    void normalSizeFollowsTheReceiverAndTheDesktop()
    {
        QFETCH(QSize, receiver);
        QFETCH(QSize, desktop);
        QFETCH(QSize, window);
        QFETCH(QSize, video);
        QFETCH(QSize, videoAfterRestore);
        // The size is captured by value because the source stays installed until cleanup, which
        // runs after this function's variables are gone.
        ZRRevresePlayClient::SetAvailableGeometrySource([desktop] { return QRect(QPoint(0, 0), desktop); });
        ZRRevresePlayClient client;
        QCOMPARE(client.TitleHeight(), 40);
        emit client.reverseScreenRespStart(receiver.width(), receiver.height());
        QVERIFY(client.isVisible());
        QCOMPARE(client.size(), window);
        QCOMPARE(client.VideoSize(), video);
        QVERIFY(client.Form()->frame_showloading->isVisible());
        // The loading frame covers exactly the video area, which starts below the title bar.
        QCOMPARE(client.Form()->frame_showloading->geometry(), QRect(QPoint(0, 40), video));

        client.Form()->btn_change_window_max->click();
        QVERIFY(client.IsMaximised());
        QCOMPARE(client.size(), desktop);
        // Maximised, the title bar still takes its 40 from the height: a desktop of 1920x1040
        // leaves 1920x1000 for the video.
        QCOMPARE(client.VideoSize(), QSize(desktop.width(), desktop.height() - 40));
        QVERIFY(client.Form()->btn_change_window->isVisible());
        QVERIFY(!client.Form()->btn_change_window_max->isVisible());

        client.Form()->btn_change_window->click();
        QVERIFY(!client.IsMaximised());
        if (!videoAfterRestore.isEmpty())
            QCOMPARE(client.VideoSize(), videoAfterRestore);
        // The close button follows the right edge: at a width of 1280 it sits at x 1245 and, being
        // 20 wide, leaves a margin of 15.
        QCOMPARE(client.Form()->btn_close->geometry(), QRect(client.width() - 35, 10, 20, 20));
    }

    // With a virtual monitor above the primary, the primary's area does not
    // start at the desktop's origin: maximised, the window fills that area.
    void maximisedFillsThePrimaryAreaWhereverItLies()
    {
        ZRRevresePlayClient::SetAvailableGeometrySource([] { return QRect(0, 1080, 1920, 1040); });
        ZRRevresePlayClient client;
        emit client.reverseScreenRespStart(1920, 1080);
        client.Form()->btn_change_window_max->click();
        QVERIFY(client.IsMaximised());
        // The position is compared along with the size, since a window of the right size at 0,0
        // would lie on the other monitor.
        QCOMPARE(client.geometry(), QRect(0, 1080, 1920, 1040));
    }

    void receiverSizesBeyondTheDecoderAreRefused_data()
    {
        QTest::addColumn<QSize>("receiver");
        QTest::newRow("0x0") << QSize(0, 0);
        QTest::newRow("9000x9000") << QSize(9000, 9000);
        QTest::newRow("negative width") << QSize(-1920, 1080);
        // One above the limit on one side only: a good width must not make up for a bad height.
        QTest::newRow("8193 high") << QSize(1920, 8193);
    }

    void receiverSizesBeyondTheDecoderAreRefused()
    {
        QFETCH(QSize, receiver);
        ZRRevresePlayClient::SetAvailableGeometrySource([] { return QRect(0, 0, 1920, 1040); });
        QVERIFY(!ZRRevresePlayClient::IsUsableReceiverSize(receiver.width(), receiver.height()));
        ZRRevresePlayClient client;
        emit client.reverseScreenRespStart(receiver.width(), receiver.height());
        QVERIFY(client.isHidden());
        // A refused size leaves no trace: the window stays hidden and the video size keeps its
        // initial 0x0.
        QCOMPARE(client.VideoSize(), QSize(0, 0));
        // The limit itself is still accepted, on both sides at once.
        QVERIFY(ZRRevresePlayClient::IsUsableReceiverSize(8192, 8192));
    }

    void framesOfEachStartAreShownFromTheFirst()
    {
        ZRRevresePlayClient::SetAvailableGeometrySource([] { return QRect(0, 0, 1920, 1040); });
        ZRRevresePlayClient client;
        QSignalSpy shown(&client, &ZRRevresePlayClient::reverseShowyuv);
        QSignalSpy exited(&client, &ZRRevresePlayClient::WindowExitSignal);

        // This is the order of a start: the request, the new renderer, then the receiver's answer
        // with its size. The renderer is fetched only after ResetRenderer, which replaces the one
        // before, and the spy on BeginRendering has to be attached before the first frame.
        emit client.CtrlStartReverseScreen();
        client.ResetRenderer();
        ZRVideoRenderer* first = client.Renderer();
        QPointer<ZRVideoRenderer> firstAlive(first);
        QSignalSpy began(first, &ZRVideoRenderer::BeginRendering);
        emit client.reverseScreenRespStart(640, 360);
        // Until a picture comes the grey loading frame stands in for it.
        const QImage loading = client.grab().toImage();
        if (!qEnvironmentVariableIsEmpty("ZR_SCREENSHOT_DIR"))
            loading.save(qEnvironmentVariable("ZR_SCREENSHOT_DIR") + QStringLiteral("/reverse-loading.png"));
        QCOMPARE(QColor(loading.pixel(100, 40 + 200)), QColor(0x80, 0x8A, 0x87));
        I420TestPicture red = I420TestPicture::Red(640, 360);
        for (int i = 0; i < 3; ++i)
            Push(client, red);
        // All three frames arrive, but only the first of a start is announced, once by the window
        // and once by the renderer.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(began.count(), 1);
        QCOMPARE(Received(first), 3u);

        // 200 ms later the picture replaces the loading frame.
        QTRY_VERIFY(first->isVisible());
        QVERIFY(!client.Form()->frame_showloading->isVisible());
        // Two thirds of 640x360, with the width cut from 426.67 to 426, placed below the title
        // bar.
        QCOMPARE(first->geometry(), QRect(0, 40, 426, 240));
        // The three frames came while the renderer was still hidden, so they end in a single
        // paint.
        QTRY_COMPARE(first->VideoOutput()->statistics().painted, 1u);
        // Beside the no-touch tip, which lies over the middle.
        const QImage shot = client.grab().toImage();
        const QRgb centre = shot.pixel(100, 40 + 200);
        // The bounds are loose because the colour has gone through YUV and back, which need not
        // give pure red.
        QVERIFY2(qRed(centre) > 200 && qGreen(centre) < 50 && qBlue(centre) < 50,
                 qPrintable(QColor(centre).name()));
        QVERIFY(client.Form()->frame_control_dialog->isVisible());  // the no-touch tip

        // Exit: no frame is drawn any more, and the main window is told.
        client.Form()->btn_exit->click();
        // The renderer disappears at once, while WindowExitSignal follows later and has to be
        // waited for. A frame pushed in between must not reach the output, so the count stays at
        // 3.
        QVERIFY(!first->isVisible());
        Push(client, red);
        QCOMPARE(Received(first), 3u);
        QTRY_COMPARE(exited.count(), 1);

        // A new start: a new renderer, its first frame announced again.
        emit client.CtrlStartReverseScreen();
        client.ResetRenderer();
        ZRVideoRenderer* second = client.Renderer();
        // The old renderer is already destroyed here, without a turn of the event loop, so a
        // pointer kept from before ResetRenderer must not be used again.
        QVERIFY(firstAlive.isNull());
        QSignalSpy beganAgain(second, &ZRVideoRenderer::BeginRendering);
        emit client.reverseScreenRespStart(640, 360);
        Push(client, red);
        Push(client, red);
        // This spy watches the window and has counted since the first start, so 2 means one
        // announcement per start. The spy on the new renderer begins at zero.
        QCOMPARE(shown.count(), 2);
        QCOMPARE(beganAgain.count(), 1);
    }

    void closingAsksTheMainWindowToCloseTheReverseScreen()
    {
        ZRRevresePlayClient client;
        QSignalSpy closed(&client, &ZRRevresePlayClient::WindowCloseSignal);
        emit client.reverseScreenRespStart(1280, 720);
        client.Form()->btn_close->click();
        QCOMPARE(closed.count(), 1);
        // Closing the widget directly takes the same way as the button: each attempt sends one
        // more request.
        client.close();
        QCOMPARE(closed.count(), 2);
    }

    void theWindowsOwnDeviceList()
    {
        ZRRevresePlayClient::SetAvailableGeometrySource([] { return QRect(0, 0, 1920, 1040); });
        ZRRevresePlayClient client;
        client.SetMaxNumberOfWindow(3);  // no device list yet: nothing happens
        QVERIFY(!client.DeviceManager());
        // The list is created by this call, even with a null controller. Before it DeviceManager()
        // is null, so code that uses the list has to allow for that.
        client.SetController(nullptr);
        ZRDeviceManagerDialog* devices = client.DeviceManager();
        QVERIFY(devices);
        QCOMPARE(devices->parentWidget(), &client);
        QVERIFY(devices->isHidden());

        // Shown only while the window is.
        client.ShowDeviceList();
        QVERIFY(devices->isHidden());
        emit client.reverseScreenRespStart(1920, 1080);
        client.ShowDeviceList();
        QVERIFY(devices->isVisible());
        // The list covers the whole window, title bar included.
        QCOMPARE(devices->size(), client.size());

        // Giving up control from it closes it and tells the main window.
        QSignalSpy quit(&client, &ZRRevresePlayClient::CtrlQuitSgl);
        // The dialog's signal is passed on through the window's signal of the same name, and the
        // button that opens the list goes away with the control.
        emit devices->CtrlQuitSgl();
        QCOMPARE(quit.count(), 1);
        QVERIFY(devices->isHidden());
        QVERIFY(client.Form()->btn_device->isHidden());

        // Ending this PC's part from it exits the reverse screen.
        QSignalSpy exited(&client, &ZRRevresePlayClient::WindowExitSignal);
        client.ShowDeviceList();
        emit devices->DeviceListTerminate();
        QVERIFY(!client.Renderer()->isVisible());
        // As with the exit button, the signal comes after a delay, so it is waited for.
        QTRY_COMPARE(exited.count(), 1);
        QVERIFY(devices->isHidden());
    }

    void theMainWindowRefusesBadSizesAndShowsTheListFromTheTray()
    {
        ZRRevresePlayClient::SetAvailableGeometrySource([] { return QRect(0, 0, 1920, 1040); });
        QuietMainWindow main(nullptr);
        ZRRevresePlayClient* reverse = main.ReverseWindow();
        // The main window has a signal of the same name. A size sent through it must meet the same
        // limit before the reverse window opens.
        emit main.reverseScreenRespStart(9000, 9000);
        QVERIFY(reverse->isHidden());
        emit main.reverseScreenRespStart(1920, 1080);
        QVERIFY(reverse->isVisible());

        // With the main window in the tray, the device list's request to
        // come forward opens the reverse-screen window's own list.
        main.hide();
        main.OnCancelTopmost();
        QVERIFY(reverse->DeviceManager()->isVisible());
        main.OnCloseDeviceList();
        QVERIFY(reverse->DeviceManager()->isHidden());

        // The receiver ended it: hidden, ready for the next start.
        main.OnWindowState(6, false);
        QVERIFY(reverse->isHidden());
        // The main window was hidden above, so the end of the reverse screen also has to bring it
        // back.
        QVERIFY(main.isVisible());
    }

    void aLanguageChangeRetranslatesTheWindow()
    {
        QTranslator german;
        QVERIFY(german.load(QCoreApplication::applicationDirPath() + QStringLiteral("/Languages/zrkt_win_client_german.qm")));
        ZRRevresePlayClient client;
        // The translator is installed after the window was built, so its labels still hold the old
        // texts until UpdateLanguage sets them again.
        QCoreApplication::installTranslator(&german);
        client.UpdateLanguage();
        QCOMPARE(client.Form()->label_app_name->text(), QStringLiteral("QuorvelDorud"));
        QCOMPARE(client.Form()->label_exit_tip->text(), QStringLiteral("Beenden"));
        emit client.SetRemoteControlNotifySgl(false);
        QCOMPARE(client.Form()->label_control_tip->text(),
                 QStringLiteral("Der große Bildschirm hat die Touch-Steuerung ausgeschaltet"));
        // The tip's frame is as wide as its text plus 60, measured with the label's own font, so a
        // longer translation is not cut off.
        QCOMPARE(client.Form()->frame_control_dialog->width(),
                 client.Form()->label_control_tip->fontMetrics().horizontalAdvance(client.Form()->label_control_tip->text()) + 60);
        // Translators apply to the whole application, so this one is taken out before the next
        // test builds a window.
        QCoreApplication::removeTranslator(&german);
    }

    void titleBarDragsTheWindowAndTheHandleStaysInside()
    {
        ZRRevresePlayClient::SetAvailableGeometrySource([] { return QRect(0, 0, 1920, 1040); });
        ZRRevresePlayClient client;
        emit client.reverseScreenRespStart(1920, 1080);
        const QPoint start = client.pos();
        QTest::mousePress(&client, Qt::LeftButton, {}, QPoint(300, 20));
        // The event is built by hand to state which buttons are held: the left one here, none in
        // the hover below. The global position is worked out before the window moves; from 300,20
        // to 340,50 is a shift of 40,30.
        QMouseEvent move(QEvent::MouseMove, QPointF(340, 50), client.mapToGlobal(QPoint(340, 50)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(&client, &move);
        QTest::mouseRelease(&client, Qt::LeftButton, {}, QPoint(340, 50));
        QCOMPARE(client.pos(), start + QPoint(40, 30));

        // Without a button held nothing moves.
        QMouseEvent hover(QEvent::MouseMove, QPointF(400, 80), client.mapToGlobal(QPoint(400, 80)), Qt::NoButton,
                          Qt::NoButton, {});
        QApplication::sendEvent(&client, &hover);
        QCOMPARE(client.pos(), start + QPoint(40, 30));

        // The exit handle: dragged, it moves and stays; clicked, it exits.
        QFrame* handle = client.Form()->QFrameExit;
        QSignalSpy exited(&client, &ZRRevresePlayClient::WindowExitSignal);
        // The events go to the window and not to the handle, so the grip is in the window's
        // coordinates and the window itself has to find out that the handle was hit.
        const QPoint grip = handle->geometry().topLeft() + QPoint(40, 18);
        const QPoint handleAt = handle->pos();
        // No frame arrives in this test, so the renderer is given the full video area by hand.
        client.Renderer()->setGeometry(0, 40, client.width(), client.height() - 40);
        QTest::mousePress(&client, Qt::LeftButton, {}, grip);
        QMouseEvent drag(QEvent::MouseMove, QPointF(grip + QPoint(100, 60)),
                         client.mapToGlobal(grip + QPoint(100, 60)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&client, &drag);
        QTest::mouseRelease(&client, Qt::LeftButton, {}, grip + QPoint(100, 60));
        QCOMPARE(handle->pos(), handleAt + QPoint(100, 60));
        // A click exits only after a delay, so a count of 0 right after the release would prove
        // nothing. The wait gives a wrongly started exit time to show.
        QTest::qWait(300);
        QCOMPARE(exited.count(), 0);
        // The handle has moved by 100,60, so the grip is worked out again; the old point may no
        // longer hit it.
        const QPoint moved = handle->geometry().topLeft() + QPoint(40, 18);
        QTest::mousePress(&client, Qt::LeftButton, {}, moved);
        QTest::mouseRelease(&client, Qt::LeftButton, {}, moved);
        QTRY_COMPARE(exited.count(), 1);
    }
};

QTEST_MAIN(ReverseWindowTest)
#include "reverse_window_test.moc"
