/*
 * Drives a shown main window through its own signals and button, photographs the whole X screen,
 * and checks both the picture and the widgets' geometry. The style sheet and the English texts are
 * set up once, before a window exists, so that the pictures show the styled program. Each test
 * then gets a new window at a fixed place, emits what a session would report, waits until the
 * wanted widgets are up and calls Shoot(). The ZR_BINARY_DIR variable and ImageMagick's "import"
 * program must be there for a picture to come out.
 */
#include "DeviceWindowSupport.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "ui_MainWindow.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"
#include "zrktwinclient/StartUp.h"
#include "zrktwinclient/ZRDeviceManager/ZRNotifyWindow.h"
#include "zrktwinclient/ZRDeviceManager/tests/DeviceTestSupport.h"
#include "zrktwinclient/windows/LanguageManager.h"
#include "zrktwinclient/windows/ZRGrantHints.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Yields a null image when "import" cannot start, crashes or exits with an error, and also when
// the file cannot be read, so callers test isNull() first. The root window is photographed, so a
// pixel's position in the picture is its global screen position and frameGeometry() can be used on
// it directly.
QImage Shoot(const QString& name)
{
    // Keeps the event loop running, so that pending paints reach the X server before the picture
    // is taken.
    QTest::qWait(400);
    const QString shot = qEnvironmentVariable("ZR_BINARY_DIR") + QLatin1Char('/') + name;
    if (QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot}) != 0)
        return QImage();
    return QImage(shot);
}

}  // namespace

// The device list, stacked notices and the control-granted hint on a real
// X server, photographed from the root window; the pictures stay in the
// build folder to be looked at.
class DeviceScreenshotTest : public QObject {
    Q_OBJECT

private:
    AgreedSettings settings_;
    std::unique_ptr<PlacingWindow> window_;

private slots:
    void initTestCase()
    {
        QVERIFY(settings_.IsValid());
        // The program's own sheets, every area's.
        const QString sheet = LoadApplicationStyleSheet();
        QVERIFY(!sheet.isEmpty());
        qApp->setStyleSheet(sheet);
        QVERIFY(LanguageManager::GetInstance()->LoadTranslator(LanguageManager::kEnglish));
    }
    void init()
    {
        window_ = std::make_unique<PlacingWindow>();
        window_->move(100, 80);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // A window left open would still be on the screen when the next test takes its picture.
    void cleanup() { window_.reset(); }

    void grantHintUnderTheDeviceButton()
    {
        emit window_->sendControlGrant(Grant({Device("phone", 2, {}, 13, "Anna's phone")}));
        QTRY_VERIFY(window_->GrantHints()->isVisible());
        const QImage image = Shoot(QStringLiteral("device_grant_hint_shot.png"));
        QVERIFY(!image.isNull());
        // The bubble's dark body below the arrow.
        const QRect hints = window_->GrantHints()->frameGeometry();
        // Samples 8 pixels in from the left edge and 40 down from the top, which is past the
        // arrow. Only red and blue are bounded; on failure the message gives the colour found.
        const QColor body = image.pixelColor(hints.left() + 8, hints.top() + 40);
        QVERIFY2(body.blue() < 110 && body.red() < 60, qPrintable(body.name()));
    }

    void deviceListWithRequests()
    {
        emit window_->sendControlGrant(Grant({Device("phone", 2, {{5, 1}, {3, 1}}, 13, "Anna's phone"),
                                              Device("pc", 3, {{6, 3}}, 13, "Meeting room PC"),
                                              Device("cast", 9, {{10, 2}}, 13, "Chromecast"),
                                              Device("panel", 13, {}, 13, "Interactive panel")}));
        // The hint comes up some time after the grant. Waiting for it before hiding it keeps it
        // from appearing later over the list in the picture.
        QTRY_VERIFY(window_->GrantHints()->isVisible());
        window_->GrantHints()->hide();
        window_->ui_->deviceButton->click();
        QVERIFY(window_->DeviceManager()->isVisible());
        const QImage image = Shoot(QStringLiteral("device_list_shot.png"));
        QVERIFY(!image.isNull());
        QCOMPARE(window_->DeviceManager()->DeviceCount(), 4);
        // The page covers the window's card.
        QCOMPARE(window_->DeviceManager()->geometry(), window_->GetMainFrame()->rect());
    }

    void threeStackedNotices()
    {
        emit window_->reportDeviceStatus(Report(Device("phone", 2, {}, 13, "Anna's phone")));
        emit window_->reportDeviceStatus(Report(Device("phone", 2, {{9, 1}}, 13, "Anna's phone")));
        emit window_->showDocumentFileTransferServerRequest(QStringLiteral("holiday.jpg"), 101);
        emit window_->showDocumentFileTransferServerRequest(QStringLiteral("minutes.pdf"), 102);
        // The first number is the kind of notice (0 device, 101 photo, 102 document), the second
        // its place in the stack, so the three get different places.
        window_->Place(0, 0);
        window_->Place(101, 1);
        window_->Place(102, 2);
        const QImage image = Shoot(QStringLiteral("device_notices_shot.png"));
        QVERIFY(!image.isNull());
        for (QWidget* notice : {static_cast<QWidget*>(window_->DeviceManager()->NotifyWindow()),
                                static_cast<QWidget*>(window_->PhotoWindow()),
                                static_cast<QWidget*>(window_->DocumentWindow())}) {
            QVERIFY(notice->isVisible());
            // The picture is as large as the screen, so a notice even partly off the screen fails
            // here.
            QVERIFY(QRect(QPoint(0, 0), image.size()).contains(notice->frameGeometry()));
        }
    }
};

QTEST_MAIN(DeviceScreenshotTest)
#include "device_screenshot_test.moc"
