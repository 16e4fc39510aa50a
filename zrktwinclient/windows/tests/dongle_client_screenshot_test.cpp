// Pictures of every page of the dongle-mode window with the program's
// style sheet, on a real X server, for a person to look at; each is also
// checked for what tells it apart.
#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/StartUp.h"
#include "zrktwinclient/dongle/Dongle.h"
#include "zrktwinclient/dongle/DongleHid.h"
#include "zrktwinclient/dongle/tests/FakeDongle.h"
#include "zrktwinclient/stream/DongleStreamControlPanel.h"
#include "zrktwinclient/stream/ExtendScreenStart.h"
#include "zrktwinclient/windows/DongleClient.h"
#include "zrktwinclient/windows/DongleStateWidget.h"
#include "zrktwinclient/windows/LanguageManager.h"

#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>

// The slots share one window and run in the order they are declared, so pages() meets the freshly
// built window and germanFailedPage() the one that pages() left behind.
class DongleClientScreenshotTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    // Where the pictures go: under ZR_BINARY_DIR if that is set, otherwise in the temporary home,
    // which is deleted at the end of the run.
    QString folder;
    std::unique_ptr<FakeDongle> dongle;
    std::unique_ptr<DongleClient> window;

    // Runs the event loop for 150 ms first, so that pending layout and paint events are done
    // before the grab. The image returned is the one saved, so the checks judge what a person will
    // see.
    QImage Shot(const QString& name)
    {
        QTest::qWait(150);
        const QImage image = window->grab().toImage();
        image.save(folder + "/dongle-client-" + name + ".png");
        return image;
    }
    // The colours of the picture area are not all white: a picture is drawn.
    static int ColouredPixels(const QImage& image, const QRect& area)
    {
        int coloured = 0;
        // Looks at every fourth pixel in both directions: a 40 x 40 area gives 10 x 10 = 100
        // samples.
        for (int y = area.top(); y < area.bottom(); y += 4)
            for (int x = area.left(); x < area.right(); x += 4)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    ++coloured;
        return coloured;
    }
    QRect PictureArea() const
    {
        QWidget* state = window->Form().stateWidget;
        // Mapped to the window's own coordinates, because the grabbed image starts at the window's
        // top left corner.
        return QRect(state->mapTo(window.get(), QPoint(0, 0)), state->size());
    }

private slots:
    void initTestCase()
    {
        signal(SIGPIPE, SIG_IGN);
        // Set before the settings or the window are touched, so that the run stays out of the
        // user's own folders.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
        folder = qEnvironmentVariable("ZR_BINARY_DIR", home.path()) + "/screenshots";
        QDir().mkpath(folder);
        SetExtendScreenStartForTesting([] { return true; });
        dongle = std::make_unique<FakeDongle>();
        DongleHid::SetPort(dongle->MakePort());
        qApp->setStyleSheet(LoadApplicationStyleSheet());
        LanguageManager::SetTranslationFolderOverride(qEnvironmentVariable("ZR_BINARY_DIR") + "/bin/Languages");
        LanguageManager::GetInstance()->SetLanguage(LanguageManager::kEnglish);
        // Built last: the fake port, the style sheet and English must be in place when the window
        // is constructed.
        window = std::make_unique<DongleClient>(nullptr, nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanupTestCase()
    {
        // The window goes first, since it talks to the dongle; the port is taken away only after
        // the singleton that uses it is released.
        window.reset();
        Dongle::Release();
        DongleHid::SetPort(nullptr);
        SetExtendScreenStartForTesting(nullptr);
    }

    void pages()
    {
        struct Page {
            const char* name;
            std::function<void()> show;
            int stack;
            int text;
        };
        // "connecting" must stay first: its show does nothing and relies on the untouched window.
        // A text of -1 skips the text and picture checks, as the control page shows neither.
        const std::vector<Page> pages = {
            {"connecting", [] {}, 0, 0},
            {"connected", [this] { window->OnChangeViewLinkSuccess(); }, 0, 1},
            {"requesting", [this] { window->OnChangeViewRequestingPushStream(false); }, 0, 0},
            {"reconnecting", [this] { window->OnChangeViewRequestingPushStream(true); }, 0, 3},
            {"link-error", [this] { window->OnChangeViewLinkError(); }, 0, 2},
            {"not-5g", [this] { window->OnChangeViewNotSupport5G(); }, 0, 2},
            {"dhcp", [this] { window->OnChangeViewLinkDHCPError(); }, 0, 2},
            {"limit", [this] { window->OnChangeViewLinkLimitExceed(); }, 0, 2},
            {"control", [this] { window->OnPushingStream(); }, 1, -1},
        };
        for (const Page& page : pages) {
            page.show();
            // Brings the window back if a slot has minimised it, as pushing a stream does.
            window->showNormal();
            QTest::qWait(50);
            const QImage image = Shot(page.name);
            QCOMPARE(window->PageStack()->currentIndex(), page.stack);
            if (page.text >= 0) {
                QCOMPARE(window->Form().connectTextStackedWidget->currentIndex(), page.text);
                QVERIFY2(ColouredPixels(image, PictureArea()) > 100, page.name);
            }
        }
        // The "limit" row set this title last; "dhcp" before it had used a different one.
        QCOMPARE(window->Form().failedTitleLabel->text(), QString("Connection failed"));
    }

    void germanFailedPage()
    {
        LanguageManager::GetInstance()->SetLanguage(QStringLiteral("German"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Comes after the language change has been delivered, because that puts the default
        // failure texts back on the page.
        window->OnChangeViewNotSupport5G();
        Shot("not-5g-german");
        QCOMPARE(window->Form().failedTitleLabel->text(), QString("Verbindung fehlgeschlagen"));
        window->OnPushingStream();
        Shot("control-german");
        LanguageManager::GetInstance()->SetLanguage(LanguageManager::kEnglish);
    }
};

QTEST_MAIN(DongleClientScreenshotTest)
#include "dongle_client_screenshot_test.moc"
