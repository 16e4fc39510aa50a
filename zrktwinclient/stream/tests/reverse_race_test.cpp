// Restarting the reverse screen while the decoder thread of the stream
// that ends keeps delivering frames: the window replaces its renderer and
// the renderer its video output under the decoder's feet. Run under the
// address and thread sanitizers; the last start must show frames.
#include "platform/Formkit/DPIHelper.h"
#include "platform/QtAV/VideoOutput.h"
#include "platform/QtAV/swscale/SwscalePictureConverter.h"
#include "platform/QtAV/tests/I420TestPicture.h"
#include "zrktwinclient/stream/ZRRevresePlayClient.h"
#include "zrktwinclient/stream/ZRVideoRenderer.h"
#include "zrktwinclient/windows/tests/QuietMainWindow.h"

#include <QtTest>

#include <atomic>
#include <thread>

class ReverseRaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DPIHelper::SetDevicePixelRatioOverride(1.0);
        QtAV::InstallPictureConverter(&QtAV::SwscaleI420ToBgra);
    }

    void restartsUnderAStreamOfFramesAreSafe()
    {
        QuietMainWindow window(nullptr);
        ZRRevresePlayClient* reverse = window.ReverseWindow();
        QVERIFY(reverse);
        emit window.reverseScreenRespStart(1920, 1080);

        std::atomic<bool> stop{false};
        std::atomic<uint64_t> pushed{0};
        std::thread decoder([&] {
            I420TestPicture picture = I420TestPicture::Green(1920, 1080);
            while (!stop.load()) {
                window.RenderYuvFrame(picture.width, picture.height, picture.planes, picture.pitches);
                ++pushed;
            }
        });

        for (int i = 0; i < 200; ++i) {
            // As the panel's start, then as the receiver's end of it.
            emit reverse->CtrlStartReverseScreen();
            reverse->ResetRenderer();
            window.OnWindowState(6, false);
            QCoreApplication::processEvents();
        }

        // The last start: the receiver accepts and the frames show.
        window.StartReverseScreen();
        emit window.reverseScreenRespStart(1920, 1080);
        ZRVideoRenderer* last = reverse->Renderer();
        QTRY_VERIFY_WITH_TIMEOUT(last->isVisible(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(last->VideoOutput()->statistics().painted > 0, 20000);
        QVERIFY(reverse->isVisible());
        stop = true;
        decoder.join();
        QVERIFY(pushed.load() > 0);
    }
};

QTEST_MAIN(ReverseRaceTest)
#include "reverse_race_test.moc"
