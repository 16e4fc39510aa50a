// The stream views as a person sees them on a real X display: images from
// the resources, the style sheets and the translations in place. With
// ZR_SCREENSHOT_DIR set, each case leaves a picture of the screen there.
#include "zrktwinclient/stream/ApplicationWindow.h"
#include "zrktwinclient/stream/NormalStreamControlPanel.h"
#include "zrktwinclient/stream/ZRWindowCaptureItem.h"
#include "zrktwinclient/stream/ZRMirrorToolbarMore.h"
#include "zrktwinclient/stream/tests/StreamTestSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QScreen>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Draws what is pending, grabs the whole primary screen and returns it. Callers look up pixels by
// global coordinates, so a widget must be on the screen and uncovered to be judged.
QImage ScreenShot(const char* name)
{
    QCoreApplication::processEvents();
    // Window 0 stands for the whole screen, so popups and neighbouring windows are in the picture
    // too.
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QByteArray folder = qgetenv("ZR_SCREENSHOT_DIR");
    // With the variable unset or empty nothing is written; the checks use the image in memory
    // either way.
    if (!folder.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name) + ".png"));
    return shot;
}

// The share of pixels in the widget's area that differ from the colour at
// its top-left corner: an icon that failed to load leaves none.
double InkIn(const QImage& shot, const QWidget* widget)
{
    // Global coordinates serve as pixel positions here, which holds while the primary screen
    // starts at (0, 0) and has a pixel ratio of 1.
    const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QRgb background = shot.pixel(area.topLeft());
    int ink = 0;
    // bottom() and right() of a QRect are the last row and column inside it, so the loops include
    // them: top 10 and height 5 give rows 10 to 14.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixel(x, y) != background)
                ++ink;
    // A 20 x 20 icon has 400 pixels, so the 0.05 the cases ask for means more than 20 pixels that
    // differ.
    return double(ink) / (area.width() * area.height());
}

}  // namespace

// QtTest runs initTestCase once, then init and cleanup around each case. Every case builds its
// widgets as locals, so its windows are gone before the next one takes its picture.
class ViewsLookTest : public QObject {
    Q_OBJECT

private slots:
    // Style sheet and translator are in place before the first widget is built. If the load fails,
    // QtTest runs none of the cases.
    void initTestCase()
    {
        ApplyProgramStyleSheet();
        const QString languages = qEnvironmentVariable("ZR_BINARY_DIR") + QStringLiteral("/bin/Languages");
        QVERIFY(translator_.load(QStringLiteral("zrkt_win_client_en"), languages));
        // The application keeps only a pointer to the translator, which is why it is a member that
        // outlives the cases.
        QCoreApplication::installTranslator(&translator_);
    }

    void init() { config_ = std::make_unique<ScopedConfigFolder>(); }
    // Runs after a failed check as well, so a case that returns early still gives up its folder
    // object.
    void cleanup() { config_.reset(); }

    void toolbarExpanded()
    {
        ApplicationWindow toolbar;
        toolbar.SetFullScreenEnabled(true);
        toolbar.SetFullScreenButton(true);
        toolbar.SetTouchBackEnabled(true);
        toolbar.SetTouchBackState(true);
        // Signals are public functions in Qt, so the case can raise the toolbar's own signal; the
        // wait below then needs the window to appear.
        emit toolbar.ShowSgl();
        QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
        // An exposed window need not be fully painted yet; the pause leaves time for that before
        // the grab.
        QTest::qWait(400);
        const QImage shot = ScreenShot("toolbar");
        const auto& ui = toolbar.Form();
        // The English text comes from the translation, so this also fails when the translator is
        // not in effect.
        QCOMPARE(ui.label_big_cast_title->text(), QStringLiteral("Casting your screen"));
        for (const QLabel* icon : {ui.icon_full_screen, ui.icon_pause, ui.icon_cutover, ui.icon_touch, ui.icon_more,
                                   ui.icon_close, ui.label_big_cast})
            QVERIFY2(InkIn(shot, icon) > 0.05, qPrintable(icon->objectName()));
        // The white panel below the title tab.
        const QPoint panel = ui.frame_big_toolbar_button->mapToGlobal(QPoint(4, 4));
        QCOMPARE(QColor(shot.pixel(panel)), QColor(Qt::white));
    }

    void toolbarPausedAndCollapsed()
    {
        ApplicationWindow toolbar;
        emit toolbar.ShowSgl();
        emit toolbar.SetRect(0, 10, 0, 0, 0, 0);
        // Runs the event loop until page 1 is current, for 4 seconds at most, and goes on as soon
        // as it is.
        QTRY_COMPARE_WITH_TIMEOUT(toolbar.Form().stackedWidget->currentIndex(), 1, 4000);
        QTest::qWait(200);
        const QImage shot = ScreenShot("toolbar-collapsed");
        QCOMPARE(toolbar.Form().label_small_cast_title->text(), QStringLiteral("Casting paused"));
        QVERIFY(InkIn(shot, toolbar.Form().label_small_cast) > 0.05);
    }

    void morePopupUnderItsButton()
    {
        ApplicationWindow toolbar;
        toolbar.SetBitRate(1024);
        toolbar.SetKeepRatio(true);
        emit toolbar.ShowSgl();
        QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
        // A release without a press before it has to be enough to open the popup.
        QTest::mouseRelease(toolbar.Form().frame_more, Qt::LeftButton, {}, QPoint(5, 5));
        ZRMirrorToolbarMore* popup = toolbar.MorePopup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::qWait(300);
        const QImage shot = ScreenShot("toolbar-more");
        const QRect more(toolbar.Form().frame_more->mapToGlobal(QPoint(0, 0)), toolbar.Form().frame_more->size());
        // Centres are whole numbers and may be rounded, hence the two pixels of tolerance.
        QVERIFY(qAbs(popup->geometry().center().x() - more.center().x()) <= 2);
        QVERIFY(popup->geometry().top() < toolbar.geometry().bottom());
        QVERIFY(InkIn(shot, popup->Form().checkBox_aspect_ratio) > 0.05);
    }

    void panelStartPage()
    {
        QWidget host;
        host.setObjectName(QStringLiteral("host"));
        // The selector names the host by its object name, so the background is not passed on to
        // the panel's own widgets.
        host.setStyleSheet(QStringLiteral("QWidget#host{background-color:#F2F4F7;}"));
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* panel = new NormalStreamControlPanel(&host);
        layout->addWidget(panel);
        host.move(100, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::qWait(200);
        const QImage shot = ScreenShot("panel");
        const auto& ui = panel->Form();
        QCOMPARE(ui.btn_start_mirror->text(), QStringLiteral("Start"));
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (const QWidget* picture : {static_cast<const QWidget*>(ui.label_device),
                                       static_cast<const QWidget*>(ui.label_desktop),
                                       static_cast<const QWidget*>(ui.home_image)})
            QVERIFY2(InkIn(shot, picture) > 0.05, qPrintable(picture->objectName()));
        QVERIFY(InkIn(shot, ui.btn_start_mirror) > 0.05);
    }

    void pickerWithLiveThumbnails()
    {
        // Three windows of "other programs" to cast, each its own colour.
        std::vector<std::unique_ptr<QWidget>> others;
        const QColor colours[] = {QColor("#E4572E"), QColor("#29335C"), QColor("#F3A712")};
        // The first two records are screens, known by a picture file; the windows are appended
        // after them. The indices below rest on this order: 0 and 1 are screens, 2 to 4 windows.
        std::vector<WindowCaptureinfo> list(2);
        // Declared before the host, so the picture files outlast the panel that shows them.
        QTemporaryDir pictures;
        for (int i = 0; i < 2; ++i) {
            QImage desktop(640, 360, QImage::Format_RGB32);
            desktop.fill(i == 0 ? QColor("#3A7BD5") : QColor("#6A5ACD"));
            const QString path = pictures.filePath(QStringLiteral("screen%1.png").arg(i));
            QVERIFY(desktop.save(path));
            list[i].imagePath = path.toStdString();
        }
        for (int i = 0; i < 3; ++i) {
            auto window = std::make_unique<QWidget>();
            window->setWindowTitle(QStringLiteral("Document %1").arg(i + 1));
            window->setStyleSheet(QStringLiteral("background-color:%1;").arg(colours[i].name()));
            // The tops are at 200, 400 and 600 with a height of 270, so neighbours overlap by 70
            // rows. The last window reaches x 1600 and y 870.
            window->setGeometry(1000 + 60 * i, 200 + 200 * i, 480, 270);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            WindowCaptureinfo record;
            record.hwnd = static_cast<HWND>(window->winId());
            record.title = window->windowTitle().toStdString();
            list.push_back(record);
            // Moving the pointer leaves the widget where it is, so the handle in the record stays
            // valid until the case ends.
            others.push_back(std::move(window));
        }

        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* panel = new NormalStreamControlPanel(&host);
        layout->addWidget(panel);
        host.move(100, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        panel->SetThumbnailHost(static_cast<HWND>(host.winId()));
        panel->OnStartMirror();
        panel->ReponseApplicationWindowInfo(list);
        // The items are indexed straight after the list is handed over, so they must be built
        // within that call. Item 3 is the second window.
        panel->CaptureItems()[3]->Select();
        QTest::qWait(600);
        const QImage shot = ScreenShot("picker");

        for (int i = 0; i < 3; ++i) {
            // Skips the two screens. The selected item is compared as well, so its mark must leave
            // the centre of the picture free.
            const QWidget* picture = panel->CaptureItems()[2 + i]->Form().label_picture;
            const QPoint centre = picture->mapToGlobal(picture->rect().center());
            QCOMPARE(QColor(shot.pixel(centre)).name(), colours[i].name());
        }
        const QWidget* desktop = panel->CaptureItems()[0]->Form().label_picture;
        // QColor::name() writes lower-case hex digits, so the expected text does too.
        QCOMPARE(QColor(shot.pixel(desktop->mapToGlobal(desktop->rect().center()))).name(), QStringLiteral("#3a7bd5"));
        panel->ClearWindowCaptureItems();
    }

private:
    QTranslator translator_;
    std::unique_ptr<ScopedConfigFolder> config_;
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(ViewsLookTest)
#include "views_look_test.moc"
