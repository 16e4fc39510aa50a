/*
 * Checks the main menu's width arithmetic, its upgrade badge, what a press on an entry sets off,
 * and the reread of texts on a language change. The child widgets are found by object name, so
 * renaming them in the form breaks these tests. Usage events are read back from the file the
 * reporting code writes, which lies in a temporary home set up before the first test.
 */
#include "zrktwinclient/windows/ZRMainMenu.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/windows/tests/FakeTranslator.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class MainMenuTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // Reads the file anew on every call. A file that cannot be opened counts as empty text, so a
    // count taken before anything was recorded is 0.
    static QString UsageEvents()
    {
        QFile file(QString::fromStdString(OrbiskReport::EventFilePath()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        // The folders are set before the settings are unloaded and reporting starts, so that what
        // is read and written afterwards belongs to this test run.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        ZRConfigSys::Unload();
        OrbiskReport::Init(false);
        OrbiskReport::StopReport(false);
    }
    void cleanup() { DPIHelper::SetDevicePixelRatioOverride(0); }

    void widthFollowsTextsWithAFloor_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 1.5") << 1.5;
    }
    void widthFollowsTextsWithAFloor()
    {
        QFETCH(double, ratio);
        DPIHelper::SetDevicePixelRatioOverride(ratio);
        ZRMainMenu menu;
        auto* settings = menu.findChild<QLabel*>("setting_label");
        auto* about = menu.findChild<QLabel*>("about_label");
        auto* icon = menu.findChild<QLabel*>("about_icon");
        const int content = std::max(settings->width(), about->width()) + icon->width();
        // With content 60 at ratio 1, v is 102, the floor of 120 wins and the menu is 120 + 17 =
        // 137 wide. With content 100 at ratio 1.5, v is 163 and the width is 163 / 1.5 + 17, cut
        // to 125.
        const int v = static_cast<int>(content + 42 * ratio);
        QCOMPARE(menu.width(), static_cast<int>(std::max(v, 120) / ratio + 17));
        QVERIFY(menu.width() >= static_cast<int>(120 / ratio + 17));

        menu.SetUpgradeBadgeVisible(true);
        const int withBadge = menu.width();
        // Once the badge has been switched, only the 56 for the badge is divided by the ratio.
        // With v at 163 and ratio 1.5 this gives 220 with the badge and 183 without.
        QCOMPARE(withBadge, static_cast<int>(56 / ratio + std::max(v, 120) + 20));
        menu.SetUpgradeBadgeVisible(false);
        QCOMPARE(menu.width(), std::max(v, 120) + 20);
        QCOMPARE(withBadge - menu.width(), static_cast<int>(56 / ratio + std::max(v, 120) + 20) - (std::max(v, 120) + 20));
    }

    void upgradeSignalOnTheMenuShowsTheBadge()
    {
        ZRMainMenu menu;
        QVERIFY(!menu.IsUpgradeBadgeVisible());
        emit menu.VisibleUpgradeIcon(true);
        // The signal takes effect while the menu is still hidden, and the state must then outlast
        // hiding and showing.
        QVERIFY(menu.IsUpgradeBadgeVisible());
        menu.show();
        menu.hide();
        menu.show();
        QVERIFY(menu.IsUpgradeBadgeVisible());
        emit menu.VisibleUpgradeIcon(false);
        QVERIFY(!menu.IsUpgradeBadgeVisible());
    }

    void pressOnAnEntryReportsThenRecordsThenCloses_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("event");
        QTest::newRow("settings") << "action_settings" << "\"SettingsUse\"";
        QTest::newRow("about") << "action_about" << "\"AboutUse\"";
    }
    void pressOnAnEntryReportsThenRecordsThenCloses()
    {
        QFETCH(QString, entry);
        QFETCH(QString, event);
        ZRMainMenu menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const int before = UsageEvents().count(event);
        // Stays -1 if no signal comes, which can't be mistaken for a count.
        int recordedAtSignal = -1;
        auto check = [&] { recordedAtSignal = UsageEvents().count(event); };
        connect(&menu, &ZRMainMenu::SettingsSgl, this, check);
        connect(&menu, &ZRMainMenu::AboutSgl, this, check);
        QSignalSpy settings(&menu, &ZRMainMenu::SettingsSgl);
        QSignalSpy about(&menu, &ZRMainMenu::AboutSgl);
        QTest::mousePress(menu.findChild<QFrame*>(entry), Qt::LeftButton);
        QCOMPARE(settings.count() + about.count(), 1);
        QCOMPARE(entry == "action_settings" ? settings.count() : about.count(), 1);
        // The lambda read the file while the signal was being sent. An unchanged count there and
        // one more afterwards prove that the signal goes out before the event is recorded.
        QCOMPARE(recordedAtSignal, before);
        QCOMPARE(UsageEvents().count(event), before + 1);
        QVERIFY(menu.isHidden());
    }

    void languageChangeRereadsTextsAndWidth()
    {
        ZRMainMenu menu;
        const int before = menu.width();
        FakeTranslator translator("a much longer translated entry text: ");
        // Declared after the translator, so it is destroyed first, while the translator it points
        // to still exists.
        TranslatorGuard guard(&translator);
        QCOMPARE(menu.findChild<QLabel*>("setting_label")->text(), QString("a much longer translated entry text: settings"));
        QVERIFY(menu.width() > before);
    }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
