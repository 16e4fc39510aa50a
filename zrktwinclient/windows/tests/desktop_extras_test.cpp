// The program on a real X server with and without what some desktops
// lack: a system tray (trayer as the tray host) and a compositing manager
// (xcompmgr); and the picker's thumbnails of a covered window.
#include "platform/os/windowsystem/DisplayCompositor.h"
#include "platform/os/windowsystem/X11WindowSystem.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"
#include "zrktwinclient/stream/ApplicationWindow.h"
#include "zrktwinclient/stream/DesktopWindows.h"
#include "zrktwinclient/stream/ScreenThumbnailGrabber.h"
#include "zrktwinclient/stream/Ui_ZRRevresePlayClient.h"
#include "zrktwinclient/stream/ZRMirrorToolbarMore.h"
#include "zrktwinclient/stream/ZRRevresePlayClient.h"
#include "zrktwinclient/windows/ZRMainMenu.h"
#include "zrktwinclient/windows/tests/TestWindow.h"

#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QWindow>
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
// How dark the darkest of four points just inside the widget's rounded
// corners (radius 10) is on the screen.
int DarkestCorner(QWidget* widget)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    const QImage shot = widget->screen()->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
                            .toImage();
    int darkest = 255;
    const int w = shot.width() - 1;
    const int h = shot.height() - 1;
    for (const QPoint corner : {QPoint(4, 4), QPoint(w - 4, 4), QPoint(4, h - 4), QPoint(w - 4, h - 4)})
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
            QWidget* panel = toolbar.findChild<QWidget*>("widget_shadow");
            QVERIFY(!panel->graphicsEffect());
            // The toolbar shows its panel, rounded below, and nothing under it.
            emit toolbar.ShowSgl();
            QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
            const QRect drawn(panel->mapTo(&toolbar, QPoint(0, 0)), panel->size());
            const QRegion shape = toolbar.mask();
            for (const QPoint outside : {drawn.bottomLeft(), drawn.bottomRight(), drawn.bottomLeft() + QPoint(30, 1)})
                QVERIFY(!shape.contains(outside));
            for (const QPoint inside : {drawn.topLeft(), drawn.topRight(), drawn.bottomLeft() + QPoint(30, 0)})
                QVERIFY(shape.contains(inside));
            toolbar.hide();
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
            // Only the white panel and its arrow show, no box round them;
            // the screen behind is black, the panel's own rounded corners
            // are not.
            QWidget* menuPanel = menu.findChild<QWidget*>("shadowFrame");
            const QRect panelArea = menuPanel->geometry();
            QVERIFY(!menu.mask().contains(QPoint(0, menu.height() - 1)));
            QVERIFY(!menu.mask().contains(panelArea.bottomRight()));
            QVERIFY(menu.mask().contains(panelArea.center()));
            QVERIFY2(DarkestCorner(menuPanel) > 128, qPrintable(QString::number(DarkestCorner(menuPanel))));
            menu.hide();

            // The reverse screen: opaque, its rounded corners cut by a mask,
            // square when maximised; the exit handle at rest is its button.
            ZRRevresePlayClient reverse;
            QVERIFY(!reverse.testAttribute(Qt::WA_TranslucentBackground));
            emit reverse.reverseScreenRespStart(1280, 720);
            QVERIFY(QTest::qWaitForWindowExposed(&reverse));
            const QRegion rounded = reverse.mask();
            for (const QPoint corner : {QPoint(0, 0), QPoint(reverse.width() - 1, 0)})
                QVERIFY(!rounded.contains(corner));
            for (const QPoint inside : {QPoint(15, 0), QPoint(0, 15), QPoint(reverse.width() - 1, 15),
                                        QPoint(0, reverse.height() - 1),
                                        QPoint(reverse.width() - 1, reverse.height() - 1)})
                QVERIFY(rounded.contains(inside));
            const QFrame* handle = reverse.Form()->QFrameExit;
            QVERIFY2(handle->width() < 2 * handle->height(), qPrintable(QString::number(handle->width())));
            reverse.Form()->btn_change_window_max->click();
            QVERIFY(reverse.mask().isEmpty());
            reverse.Form()->btn_change_window->click();
            QVERIFY(!reverse.mask().contains(QPoint(0, 0)));
            QVERIFY(reverse.mask().contains(QPoint(reverse.width() / 2, reverse.height() / 2)));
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
        emit toolbar.ShowSgl();
        QVERIFY(toolbar.mask().isEmpty());
        ZRRevresePlayClient reverse;
        QVERIFY(reverse.testAttribute(Qt::WA_TranslucentBackground));
        emit reverse.reverseScreenRespStart(1280, 720);
        QVERIFY(reverse.mask().isEmpty());
    }

    // Under a window manager the toolbar and the popup it opens stay above
    // the frame around the cast window that crosses them, when the frame
    // shows and as it follows the window.
    void theFrameStaysBelowTheToolbarAndItsPopup()
    {
        ApplicationWindow toolbar;
        emit toolbar.ShowSgl();
        QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
        // The window's frame runs across the toolbar's buttons and the popup
        // under "More".
        QWidget* more = toolbar.findChild<QWidget*>("frame_more");
        const int moreX = more->mapToGlobal(more->rect().center()).x();
        zr::os::testing::X11TestWindow window(moreX, 60, 500, 400, 0x36b37e, "Cast window");
        QVERIFY(window.Ok());
        // The manager comes after the window and frames it as it starts (a
        // window mapped while it starts can be lost to it).
        Helper manager("openbox", {"--sm-disable"});
        QVERIFY(manager.Started());
        QTRY_VERIFY_WITH_TIMEOUT(zr::os::testing::WindowManagerRunning(), 10000);
        SetDesktopWindows(zr::os::OpenX11WindowSystem());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                zr::os::WindowInfo info;
                return DesktopWindows()->Describe(window.Id(), &info) && !info.minimized && info.bounds.Width() > 500;
            }(),
            15000);
        ZRMirrorToolbarMore* popup = toolbar.MorePopup();
        // The toolbar, and the popup while it is open, above all four sides.
        // (The native window: a widget's own id can be stale once its
        // flags have made it again.)
        auto id = [](QWidget* window) { return window->windowHandle() ? uint32_t(window->windowHandle()->winId()) : 0u; };
        auto aboveTheFrame = [&] {
            std::vector<uint32_t> ids;
            for (int side = 0; side < 4; ++side)
                ids.push_back(id(toolbar.BorderWindow(side)));
            ids.push_back(id(&toolbar));
            if (popup->isVisible())
                ids.push_back(id(popup));
            const std::vector<int> places = zr::os::testing::StackingPlaces(ids);
            QString order;
            for (const int place : places)
                order += QString::number(place) + QLatin1Char(' ');
            for (size_t above = 4; above < places.size(); ++above)
                for (size_t border = 0; border < 4; ++border)
                    if (places[border] < 0 || places[above] < places[border])
                        return order;
            return QString();
        };
        toolbar.SetSharedWindow(int(window.Id()));
        QTRY_VERIFY_WITH_TIMEOUT(toolbar.BorderWindow(1)->isVisible(), 15000);
        QTest::qWait(300);
        QTRY_COMPARE(aboveTheFrame(), QString());
        QTest::mouseRelease(more, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::qWait(300);
        QTRY_COMPARE(aboveTheFrame(), QString());
        // The window moves: the frame follows it and stays below.
        zr::os::OpenX11WindowSystem()->MoveWindow(window.Id(), moreX - 200, 40);
        const QPoint before = toolbar.BorderWindow(1)->pos();
        QTRY_VERIFY_WITH_TIMEOUT(toolbar.BorderWindow(1)->pos() != before, 15000);
        QTest::qWait(300);
        QVERIFY(popup->isVisible());
        QTRY_COMPARE(aboveTheFrame(), QString());
        // The session lets the frame go among the other windows: made
        // again, it still stays below.
        emit toolbar.SetRect(int(window.Id()), 5, 0, 0, 0, 0);
        QTest::qWait(300);
        QTRY_COMPARE(aboveTheFrame(), QString());
        // Out of the manager's hands, the popup still closes when another
        // window takes the focus.
        zr::os::OpenX11WindowSystem()->BringToFront(window.Id());
        QTRY_VERIFY_WITH_TIMEOUT(popup->isHidden(), 15000);
        SetDesktopWindows(nullptr);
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
