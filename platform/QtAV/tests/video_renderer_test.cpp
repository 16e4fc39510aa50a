// The video output stand-in: the one conversion per frame, the one-slot
// mailbox between a decoding thread and a GUI thread that may be busy,
// and the picture's rectangle inside the widget.
#include "platform/QtAV/VideoOutput.h"
#include "platform/QtAV/swscale/SwscalePictureConverter.h"
#include "platform/QtAV/tests/I420TestPicture.h"

#include <QWidget>
#include <QtTest>

#include <thread>

using namespace QtAV;

namespace {

// Asks for the source's own format, yet the result is the RGB32 form, as to() paints in either
// case.
VideoFrame Converted(I420TestPicture& picture)
{
    return VideoFrame::fromGPU(VideoFormat::Format_YUV420P, picture.width, picture.height, picture.height,
                               picture.planes, picture.pitches)
        .to(VideoFormat::Format_YUV420P);
}

// Near enough for a colour that went through limited-range YUV.
bool Near(QRgb got, QColor want)
{
    // Each channel may be off by 11 at most.
    return std::abs(qRed(got) - want.red()) < 12 && std::abs(qGreen(got) - want.green()) < 12 &&
           std::abs(qBlue(got) - want.blue()) < 12;
}

}  // namespace

// Qt Test runs initTestCase() first and then the other slots in the order they are declared,
// feeding each test the rows of the slot named after it with _data. The installed converter is
// shared by the whole program, so a test that changes it has to put it back.
class VideoRendererTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallPictureConverter(&SwscaleI420ToBgra); }

    void withoutAConverterNothingIsConverted()
    {
        InstallPictureConverter(nullptr);
        I420TestPicture red = I420TestPicture::Red(64, 36);
        // The planes are good here, so the missing converter is the only reason for the invalid
        // frame.
        QVERIFY(!Converted(red).isValid());
        InstallPictureConverter(&SwscaleI420ToBgra);
        QVERIFY(Converted(red).isValid());
    }

    void conversionOwnsAPictureOfTheFrame()
    {
        I420TestPicture red = I420TestPicture::Red(64, 36);
        VideoFrame frame = Converted(red);
        QVERIFY(frame.isValid());
        QCOMPARE(frame.size(), QSize(64, 36));
        QCOMPARE(frame.image().format(), QImage::Format_RGB32);
        // The caller's buffers may be reused at once.
        std::fill(red.luma.begin(), red.luma.end(), 0);
        // Were the image still tied to the planes, the zeroed luma would show here as a dark
        // pixel.
        QVERIFY(Near(frame.image().pixel(32, 18), Qt::red));

        I420TestPicture blue = I420TestPicture::Blue(64, 36);
        // Asks for RGB32 by name and for half the size, so the conversion and the scaling happen
        // in one call.
        VideoFrame scaled = VideoFrame::fromGPU(VideoFormat::Format_YUV420P, 64, 36, 36, blue.planes, blue.pitches)
                                .to(VideoFormat::Format_RGB32, QSize(32, 18));
        QCOMPARE(scaled.size(), QSize(32, 18));
        QVERIFY(Near(scaled.image().pixel(16, 9), Qt::blue));
    }

    void framesThatCannotBeConvertedAreRefused_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lumaPitch");
        QTest::addColumn<bool>("planes");
        // Each row fails a different test in isValid(): null planes, a pitch of 60 under a width
        // of 64, a side of 0, a side of -36, and 9000 over the limit of 8192.
        QTest::newRow("no planes") << 64 << 36 << 96 << false;
        QTest::newRow("pitch below the width") << 64 << 36 << 60 << true;
        QTest::newRow("zero size") << 0 << 0 << 96 << true;
        QTest::newRow("negative height") << 64 << -36 << 96 << true;
        QTest::newRow("above the side limit") << 9000 << 36 << 9100 << true;
    }

    void framesThatCannotBeConvertedAreRefused()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, lumaPitch);
        QFETCH(bool, planes);
        // The buffers are those of a 64x36 picture in every row, so the frame has to be refused
        // before its planes are read with the row's sizes.
        I420TestPicture picture = I420TestPicture::Red(64, 36);
        picture.pitches[0] = lumaPitch;
        VideoFrame frame = VideoFrame::fromGPU(VideoFormat::Format_YUV420P, width, height, std::abs(height),
                                               planes ? picture.planes : nullptr, picture.pitches);
        QVERIFY(!frame.to(VideoFormat::Format_YUV420P).isValid());
        VideoOutput output(VideoRendererId_OpenGLWidget);
        QVERIFY(!output.receive(frame.to(VideoFormat::Format_YUV420P)));
        // Still zero because receive() turns the frame away before it counts.
        QCOMPARE(output.statistics().received, 0u);
    }

    void thePictureIsFittedAndCentredWithBars_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QRect>("picture");
        QTest::newRow("same shape") << QSize(64, 36) << QSize(320, 180) << QRect(0, 0, 320, 180);
        QTest::newRow("bars left and right") << QSize(64, 36) << QSize(400, 180) << QRect(40, 0, 320, 180);
        QTest::newRow("bars above and below") << QSize(64, 36) << QSize(320, 300) << QRect(0, 60, 320, 180);
        // The height decides: 180 * 36 / 64 = 101.25, cut to 101, and (320 - 101) / 2 = 109 after
        // rounding down.
        QTest::newRow("portrait") << QSize(36, 64) << QSize(320, 180) << QRect(109, 0, 101, 180);
    }

    void thePictureIsFittedAndCentredWithBars()
    {
        QFETCH(QSize, frame);
        QFETCH(QSize, widget);
        QFETCH(QRect, picture);
        VideoOutput output(VideoRendererId_OpenGLWidget);
        output.setBackgroundColor(QColor(51, 51, 51));
        QWidget* view = output.widget();
        view->resize(widget);
        // A hidden widget gets its resize event when it is shown, and that event is what gives
        // videoRect() the widget's size.
        view->show();
        // The widget has a size by now, but no frame has come yet.
        QVERIFY(output.videoRect().isEmpty());
        I420TestPicture red = I420TestPicture::Red(frame.width(), frame.height());
        QVERIFY(output.receive(Converted(red)));
        // Right at once, without a paint, since receive() records the frame's size itself.
        QCOMPARE(output.videoRect(), picture);
        // grab() paints the widget within the call, so the waiting frame is taken and drawn
        // without the event loop.
        const QImage shot = view->grab().toImage();
        QVERIFY(Near(shot.pixel(picture.center()), Qt::red));
        // Samples the middle of the bar: for one 40 wide, column 20.
        if (picture.left() > 0)
            QVERIFY(Near(shot.pixel(picture.left() / 2, picture.center().y()), QColor(51, 51, 51)));
        if (picture.top() > 0)
            QVERIFY(Near(shot.pixel(picture.center().x(), picture.top() / 2), QColor(51, 51, 51)));
    }

    void aBusyGuiThreadSeesOnlyTheNewestFrame()
    {
        VideoOutput output(VideoRendererId_OpenGLWidget);
        QWidget* view = output.widget();
        view->resize(320, 180);
        view->show();
        // The window has to be on screen and its first events handled, so that later paints come
        // from the frames alone.
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCoreApplication::processEvents();
        const uint64_t paintedBefore = output.statistics().painted;

        // The GUI thread waits for the decoder all along.
        std::thread decoder([&] {
            I420TestPicture red = I420TestPicture::Red(320, 180);
            I420TestPicture blue = I420TestPicture::Blue(320, 180);
            // 499 red frames and then one blue, so the colour painted tells whether the newest
            // frame won.
            for (int i = 0; i < 499; ++i)
                output.receive(Converted(red));
            output.receive(Converted(blue));
        });
        // Blocks the GUI thread until the last frame is in, so no paint can empty the slot in
        // between and the counts below are exact.
        decoder.join();
        VideoRendererStatistics stats = output.statistics();
        QCOMPARE(stats.received, 500u);
        QCOMPARE(stats.maxWaiting, 1);
        // Every frame but the first found the slot full and replaced its picture; only the first
        // posted an update.
        QCOMPARE(stats.dropped, 499u);
        QCOMPARE(stats.updatesPosted, 1u);

        // Runs the event loop until the posted update has led to a paint.
        QTRY_COMPARE(output.statistics().painted, paintedBefore + 1);
        QVERIFY(Near(view->grab().toImage().pixel(160, 90), Qt::blue));
        // The grab above drew the kept picture again, with nothing waiting, so the count has not
        // moved.
        QCOMPARE(output.statistics().painted, paintedBefore + 1);
        // The slot is empty again: the next frame asks for a paint.
        I420TestPicture red = I420TestPicture::Red(320, 180);
        output.receive(Converted(red));
        QCOMPARE(output.statistics().updatesPosted, 2u);
    }
};

// Makes the application object that widgets need before it runs the tests.
QTEST_MAIN(VideoRendererTest)
#include "video_renderer_test.moc"
