/*
 * Walks one window through its pages, saves a picture of each state and probes a few pixels or the
 * page number to tell that the right page was caught. The slots form a sequence and share that
 * window: each one starts from the page the slot before it left, so they can't be reordered or run
 * alone freely. State changes are mostly triggered by emitting the window's signals from a second
 * thread, after which the event loop is given time to deliver them. Pictures go to a "screenshots"
 * folder under ZR_BINARY_DIR, or under the temporary home if that is not set.
 */
#include "zrktwinclient/windows/tests/WatchedWinClient.h"

#include "ui_ZRKTWinClient.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/StartUp.h"
#include "zrktwinclient/windows/LanguageManager.h"
#include "zrktwinclient/windows/ZRMainMenu.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

// Pictures of every page of the normal-mode window with the program's
// style sheet, on a real X server, for a person to look at; each is also
// checked for the one thing that tells the page apart.
class WinClientScreenshotTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    // Set in initTestCase and used for each saved picture.
    QString folder;
    // Held by pointer so that it can be created after the environment and settings are in place,
    // and destroyed in cleanupTestCase while the application object still exists.
    std::unique_ptr<WatchedWinClient> window;

    // The wait runs the event loop, so pending layout and painting are done before the window is
    // rendered. The image is returned because single pixels are read from it afterwards.
    QImage Shot(const QString& name)
    {
        QTest::qWait(150);
        const QImage image = window->grab().toImage();
        image.save(folder + "/win-client-" + name + ".png");
        return image;
    }
    // The colour at a point of the content area (below the title bar).
    QColor At(const QImage& image, QWidget* widget, QPoint point)
    {
        // The point is in the widget's coordinates and is moved to the window's. It is then used
        // as a pixel index, which fits a picture with a device pixel ratio of 1.
        return image.pixelColor(widget->mapTo(window.get(), point));
    }
    // Compares channel by channel, with the limit included. Against #F7F9FB with a tolerance of 6,
    // a red value from 241 to 253 passes, as red there is 247.
    static bool Near(const QColor& a, const QColor& b, int tolerance = 24)
    {
        return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
               qAbs(a.blue() - b.blue()) <= tolerance;
    }
    void Report(const char* emitterName)
    {
        // DirectConnection makes the signal go out in the new thread itself instead of being
        // queued to the window's thread. Joining before returning keeps the captured references
        // valid; the wait then lets queued slots run.
        std::thread thread([&] { QMetaObject::invokeMethod(window.get(), emitterName, Qt::DirectConnection); });
        thread.join();
        QTest::qWait(50);
    }

private slots:
    void initTestCase()
    {
        // The three paths are redirected before any setting is stored, so the test writes into its
        // temporary folder and not into the user's own configuration.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
        folder = qEnvironmentVariable("ZR_BINARY_DIR", home.path()) + "/screenshots";
        QDir().mkpath(folder);
        qApp->setStyleSheet(LoadApplicationStyleSheet());
        // The pictures show the English texts, from the program's own
        // translation files.
        LanguageManager::SetTranslationFolderOverride(qEnvironmentVariable("ZR_BINARY_DIR") + "/bin/Languages");
        LanguageManager::GetInstance()->SetLanguage(LanguageManager::kEnglish);
        ZRConfigSys::SetDeviceName(L"Lab PC");
        // The pages after the first start: the consent is settled.
        ZRConfigSys::SetAgreePrivacyPolicy(true);
        ZRConfigSys::SetAgreeTermsofService(true);
        window = std::make_unique<WatchedWinClient>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanupTestCase() { window.reset(); }

    void codeEntry()
    {
        Ui::ZRKTWinClient* ui = window->Form();
        INetworkMonitor::NetInfoPack wired;
        wired.type = INetworkMonitor::NET_WIRED;
        wired.name = "Office LAN";
        wired.ip = "192.0.2.1";
        emit window->setNewestNetInfo(wired);
        QTRY_COMPARE(ui->label_wifiText->text(), QString("Office LAN"));
        std::vector<SSDPRecord> list = {SSDPRecord("Meeting room", "192.0.2.10", 7000, "a", "60", "1", ""),
                                        SSDPRecord("Hall screen", "192.0.2.11", 7000, "b", "60", "1", "x"),
                                        SSDPRecord("Lab", "192.0.2.12", 7000, "c", "60", "1", "")};
        // The join comes after the wait on purpose: QTRY_COMPARE keeps the event loop turning
        // while the worker's call runs. Joining first would block this thread, and with it
        // anything the call hands over to the window.
        std::thread discovery([&] { window->UpdateSSDPServiceRecords(list); });
        QTRY_COMPARE(window->ItemCount(), 3.0);
        discovery.join();
        const QImage image = Shot("code-entry");
        // The page's light background and the white card of the cells.
        QVERIFY(Near(At(image, ui->page_before_link, QPoint(3, 3)), QColor("#F7F9FB"), 6));
        QVERIFY(Near(At(image, ui->frame_pincode, ui->frame_pincode->rect().center() + QPoint(0, 60)), Qt::white, 6));
    }

    void wrongCodeTip()
    {
        Report("changeViewLinkError");
        const QImage image = Shot("link-error-tip");
        Ui::ZRKTWinClient* ui = window->Form();
        QVERIFY(ui->connect_tip->isVisible());
        // The red bubble under the cells.
        QVERIFY(Near(At(image, ui->frame_4, QPoint(4, ui->frame_4->height() / 2)), QColor("#FA6B5E"), 30));
    }

    void linking()
    {
        window->Form()->number1->setFocus();
        // Starts from the code entry that the wrong-code slot left. The focused widget is looked
        // up for each key, as the focus moves on from cell to cell; the sixth character brings up
        // the linking page.
        QTest::keyClicks(QApplication::focusWidget(), "4");
        for (const char* c : {"7", "K", "2", "M", "9"})
            QTest::keyClicks(QApplication::focusWidget(), c);
        QCOMPARE(window->CurrentPage(), 2);
        Shot("linking");
    }

    void success()
    {
        Report("changeViewLinkSuccess");
        // Checked before the picture is taken, because the success page stays for a moment only
        // and the window then moves on by itself.
        QCOMPARE(window->CurrentPage(), 1);
        const QImage image = Shot("link-success");
        QWidget* check = window->Form()->label_connect_success;
        QVERIFY(Near(At(image, check, check->rect().center() + QPoint(0, -14)), Qt::white, 10));
    }

    void afterLinkWithTheNamePrompt()
    {
        // Waits for the switch that the success page makes on its own. The name prompt comes with
        // it and is hidden before the second picture.
        QTRY_COMPARE(window->CurrentPage(), 0);
        QTRY_VERIFY(window->DeviceNameDialog()->isVisible());
        Shot("after-link-name-prompt");
        window->DeviceNameDialog()->hide();
        Shot("after-link");
    }

    void discoveryCodePrompt()
    {
        // The link error brings the window back from the linked page to the code entry, where the
        // receiver list is shown.
        Report("changeViewLinkError");
        // The last field is not empty, which makes a click on the entry ask for a code instead of
        // linking.
        std::vector<SSDPRecord> list = {SSDPRecord("Hall screen", "192.0.2.11", 7000, "b", "60", "1", "52d04dc20036dbd8")};
        std::thread discovery([&] { window->UpdateSSDPServiceRecords(list); });
        QTRY_COMPARE(window->ItemCount(), 1.0);
        discovery.join();
        auto* item = window->Form()->scrollAreaWidgetContents->findChild<QWidget*>("ZRServiceDiscoveryItem");
        QVERIFY(item);
        QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(window->DiscoveryCodeDialog()->isVisible());
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QTest::keyClicks(QApplication::focusWidget(), "2");
        Shot("discovery-code");
        // The wrong-code look is set directly; no code is submitted here.
        window->DiscoveryCodeDialog()->SetCodeStatus("warning");
        Shot("discovery-code-wrong");
        window->DiscoveryCodeDialog()->hide();
    }

    void menu()
    {
        window->MainMenu()->SetUpgradeBadgeVisible(true);
        window->MainMenu()->move(window->mapToGlobal(QPoint(600, 60)));
        window->MainMenu()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window->MainMenu()));
        QTest::qWait(150);
        // The menu is a window of its own and does not appear in a picture of the main window, so
        // it is grabbed separately.
        window->MainMenu()->grab().save(folder + "/main-menu.png");
        window->MainMenu()->hide();
    }

    void noNetwork()
    {
        // A pack left at its default values counts as having no network.
        INetworkMonitor::NetInfoPack none;
        emit window->setNewestNetInfo(none);
        QTRY_COMPARE(window->CurrentPage(), 4);
        const QImage image = Shot("no-network");
        QWidget* icon = window->Form()->noNetIconLabel;
        // The red badge of the no-network picture.
        const QColor badge = At(image, icon, QPoint(icon->width() * 3 / 4, icon->height() * 3 / 4 - 6));
        QVERIFY2(Near(badge, QColor("#F85D50"), 30), qPrintable(badge.name()));
        // The DHCP error uses the same page with other texts, so both pictures come from one page.
        Report("changeViewLinkDHCPError");
        Shot("no-network-dhcp");
    }
};

QTEST_MAIN(WinClientScreenshotTest)
#include "win_client_screenshot_test.moc"
