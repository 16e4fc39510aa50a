// The program on a real X server with and without what some desktops
// lack: a system tray (trayer as the tray host) and a compositing manager
// (xcompmgr); and the picker's thumbnails of a covered window.
#include "platform/os/windowsystem/DisplayCompositor.h"
#include "platform/os/windowsystem/X11WindowSystem.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"
#include "zrktwinclient/stream/ApplicationWindow.h"
#include "zrktwinclient/stream/DesktopWindows.h"
#include "zrktwinclient/stream/ScreenThumbnailGrabber.h"
#include "zrktwinclient/stream/ZRMirrorToolbarMore.h"
#include "zrktwinclient/windows/ZRMainMenu.h"
#include "zrktwinclient/windows/tests/TestWindow.h"

#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A helper program of the test, ended with the test.
class Helper {
public:
    explicit Helper(const QString& program, const QStringList& arguments = {})
    {
        process_.setProgram(program);
        process_.setArguments(arguments);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
    }
    ~Helper()
    {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
    bool Started() { return process_.waitForStarted(5000); }

private:
    QProcess process_;
};

// How dark the darkest of the widget's four corners is on the screen.
int DarkestCorner(QWidget* widget)
{
    const QImage shot = widget->screen()->grabWindow(0, widget->x(), widget->y(), widget->width(), widget->height())
                            .toImage();
    int darkest = 255;
    for (const QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 1, 0), QPoint(0, shot.height() - 1),
                                QPoint(shot.width() - 1, shot.height() - 1)})
        darkest = std::min(darkest, qGray(shot.pixel(corner)));
    return darkest;
}

}  // namespace

class DesktopExtrasTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        QVERIFY(!zr::os::CompositorRunning());
    }

    void closeHidesOnlyWhereATrayBringsTheWindowBack()
    {
        {
            TestWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.findChild<QPushButton*>("closeButton")->click();
            // No tray: the window stays reachable from the taskbar.
            QVERIFY(window.isVisible());
            QVERIFY(window.isMinimized());
        }
        Helper tray("trayer", {"--edge", "bottom", "--SetDockType", "false"});
        QVERIFY(tray.Started());
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        TestWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QPushButton*>("closeButton")->click();
        QVERIFY(window.isHidden());
    }

    void popupsAreOpaqueWithoutACompositor()
    {
        {
            ZRMainMenu menu;
            ZRMirrorToolbarMore more;
            QVERIFY(!menu.testAttribute(Qt::WA_TranslucentBackground));
            QVERIFY(!more.testAttribute(Qt::WA_TranslucentBackground));
            ApplicationWindow toolbar;
            QVERIFY(!toolbar.testAttribute(Qt::WA_TranslucentBackground));
            QVERIFY(!toolbar.findChild<QWidget*>("widget_shadow")->graphicsEffect());
            // The popup shows its panel and arrow only, not a box around them.
            more.ShowAt(400, 100);
            QVERIFY(QTest::qWaitForWindowExposed(&more));
            QVERIFY(!more.mask().isEmpty());
            QVERIFY(!more.mask().contains(QPoint(0, more.height() - 1)));
            more.hide();
            menu.move(100, 100);
            menu.show();
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            QTest::qWait(100);
            // The screen behind is black; the menu's corners are not.
            QVERIFY2(DarkestCorner(&menu) > 128, qPrintable(QString::number(DarkestCorner(&menu))));
        }
        Helper compositor("xcompmgr");
        QVERIFY(compositor.Started());
        QTRY_VERIFY_WITH_TIMEOUT(zr::os::CompositorRunning(), 10000);
        ZRMainMenu menu;
        ZRMirrorToolbarMore more;
        QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(more.testAttribute(Qt::WA_TranslucentBackground));
        ApplicationWindow toolbar;
        QVERIFY(toolbar.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(toolbar.findChild<QWidget*>("widget_shadow")->graphicsEffect());
    }

    void aThumbnailShowsTheWindowNotWhatCoversIt()
    {
#ifndef ZR_SCREEN_CAPTURE_X11_COMPOSITE
        QSKIP("this build's capture backend reads windows from the screen");
#endif
        zr::os::testing::X11TestWindow window(50, 50, 200, 150, 0xc82850, "Behind the main window");
        QVERIFY(window.Ok());
        QWidget cover;
        cover.setStyleSheet(QStringLiteral("background: #20C040;"));
        cover.setAttribute(Qt::WA_StyledBackground);
        cover.setGeometry(60, 60, 150, 120);
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        SetDesktopWindows(zr::os::OpenX11WindowSystem());
        ScreenThumbnailGrabber grabber;
        QImage picture;
        int red = 0, green = 0;
        for (int attempt = 0; attempt < 20 && red < 0.99 * 100 * 75; ++attempt) {
            picture = grabber.Grab(static_cast<HWND>(window.Id()), QSize(100, 75));
            QVERIFY(!picture.isNull());
            red = green = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    red += qAbs(c.red() - 0xc8) < 12 && qAbs(c.green() - 0x28) < 12;
                    green += qAbs(c.green() - 0xc0) < 12 && c.red() < 0x40;
                }
            QTest::qWait(20);
        }
        QCOMPARE(picture.size(), QSize(100, 75));
        QCOMPARE(green, 0);
        QVERIFY2(red > 0.99 * 100 * 75, qPrintable(QString::number(red)));
        SetDesktopWindows(nullptr);
    }
};

QTEST_MAIN(DesktopExtrasTest)
#include "desktop_extras_test.moc"
