// The stream views as a person sees them on a real X display: images from
// the resources, the style sheets and the translations in place. With
// ZR_SCREENSHOT_DIR set, each case leaves a picture of the screen there.
#include "zrktwinclient/stream/ApplicationWindow.h"
#include "zrktwinclient/stream/ZRMirrorToolbarMore.h"
#include "zrktwinclient/stream/tests/StreamTestSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QScreen>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

QImage ScreenShot(const char* name)
{
    QCoreApplication::processEvents();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QByteArray folder = qgetenv("ZR_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name) + ".png"));
    return shot;
}

// The share of pixels in the widget's area that differ from the colour at
// its top-left corner: an icon that failed to load leaves none.
double InkIn(const QImage& shot, const QWidget* widget)
{
    const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QRgb background = shot.pixel(area.topLeft());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixel(x, y) != background)
                ++ink;
    return double(ink) / (area.width() * area.height());
}

}  // namespace

class ViewsLookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ApplyProgramStyleSheet();
        const QString languages = qEnvironmentVariable("ZR_BINARY_DIR") + QStringLiteral("/bin/Languages");
        QVERIFY(translator_.load(QStringLiteral("zrkt_win_client_en"), languages));
        QCoreApplication::installTranslator(&translator_);
    }

    void init() { config_ = std::make_unique<ScopedConfigFolder>(); }
    void cleanup() { config_.reset(); }

    void toolbarExpanded()
    {
        ApplicationWindow toolbar;
        toolbar.SetFullScreenEnabled(true);
        toolbar.SetFullScreenButton(true);
        toolbar.SetTouchBackEnabled(true);
        toolbar.SetTouchBackState(true);
        emit toolbar.ShowSgl();
        QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
        QTest::qWait(400);
        const QImage shot = ScreenShot("toolbar");
        const auto& ui = toolbar.Form();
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
        QTest::mouseRelease(toolbar.Form().frame_more, Qt::LeftButton, {}, QPoint(5, 5));
        ZRMirrorToolbarMore* popup = toolbar.MorePopup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::qWait(300);
        const QImage shot = ScreenShot("toolbar-more");
        const QRect more(toolbar.Form().frame_more->mapToGlobal(QPoint(0, 0)), toolbar.Form().frame_more->size());
        QVERIFY(qAbs(popup->geometry().center().x() - more.center().x()) <= 2);
        QVERIFY(popup->geometry().top() < toolbar.geometry().bottom());
        QVERIFY(InkIn(shot, popup->Form().checkBox_aspect_ratio) > 0.05);
    }

private:
    QTranslator translator_;
    std::unique_ptr<ScopedConfigFolder> config_;
};

QTEST_MAIN(ViewsLookTest)
#include "views_look_test.moc"
