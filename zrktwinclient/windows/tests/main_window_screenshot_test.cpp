#include "TestWindow.h"

#include "zrktwinclient/windows/LanguageManager.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

// The main window on a real X server, photographed from the root window
// as a person would see it; the picture stays in the build folder to be
// looked at.
class MainWindowScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowShowsWholeWithItsStyle()
    {
        qApp->setStyleSheet(QString());
        QFile sheet(QStringLiteral(":/ZRKTWinClient/qss/ZRKTClient.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

        QVERIFY(LanguageManager::GetInstance()->LoadTranslator(LanguageManager::kEnglish));
        TestWindow window;
        auto* page = new QLabel(QStringLiteral("Enter the code shown on the receiver"));
        page->setAlignment(Qt::AlignCenter);
        page->setStyleSheet(QStringLiteral("QLabel{background:#FFFFFF;color:#212224;font-size:18px;"
                                           "border-bottom-left-radius:10px;border-bottom-right-radius:10px;}"));
        window.AddContentWidget(page);
        window.SetMenuWidgets([&window] { return new QWidget(&window); }, nullptr, nullptr);
        window.OnVisibleUpgradeIcon(true);
        window.move(100, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(300);

        const QString shot = qEnvironmentVariable("ZR_BINARY_DIR") + QStringLiteral("/main_window_shot.png");
        QCOMPARE(QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shot}), 0);
        QImage image(shot);
        QVERIFY(!image.isNull());

        // The card lies 12 pixels inside the window, its title bar blue
        // from the form's gradient, the page white below it.
        const QPoint card = window.geometry().topLeft() + QPoint(12, 12);
        const QColor title = image.pixelColor(card + QPoint(400, 20));
        QVERIFY2(title.blue() > 200 && title.red() < 120, qPrintable(title.name()));
        const QColor body = image.pixelColor(card + QPoint(60, 300));
        QCOMPARE(body, QColor(Qt::white));
        // The whole card is on the screen.
        QVERIFY(QRect(QPoint(0, 0), image.size()).contains(QRect(card, QSize(800, 600))));
    }
};

QTEST_MAIN(MainWindowScreenshotTest)
#include "main_window_screenshot_test.moc"
