/*
 * Checks how LanguageManager chooses, loads and stores a language, and that the translation
 * sources are complete. The manager and the settings are shared by the whole process, so each test
 * first sets the language it starts from, and cleanup() undoes the overrides after each one.
 * Choosing is checked through the index and file path, loading through the translated text of one
 * key, "cancel", and storing through the name kept in ZRConfigSys. The last test does not use the
 * loaded translations: it parses the .ts sources and compares each language with English key by
 * key.
 */
#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/windows/LanguageManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QXmlStreamReader>

namespace {

// Counts the language changes a widget is told of.
class LanguageWatcher : public QWidget {
public:
    int changes = 0;

protected:
    // The change is passed on to QWidget after counting, so the widget still reacts as usual.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

using Messages = QMap<QString, QString>;  // "context/key" -> translation

// Relies on the order inside a .ts file: the context name comes before its messages, and each
// source before its translation. Problems are added to the list and reading goes on, so one run
// reports them all; an unreadable file gives an empty map.
Messages ReadTranslationSource(const QString& path, QStringList* problems)
{
    Messages messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problems << path + QStringLiteral(": cannot read");
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // A type attribute, such as "unfinished", marks a text that is not final. The message
            // is stored even so, which keeps it from being reported a second time as missing.
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const QString text = xml.readElementText();
            if (!type.isEmpty() || text.isEmpty())
                *problems << path + QStringLiteral(": ") + context + QLatin1Char('/') + source + QStringLiteral(" untranslated");
            messages.insert(context + QLatin1Char('/') + source, text);
        }
    }
    // A syntax error also ends the loop above, so it has to be told apart from the normal end of
    // the file here.
    if (xml.hasError())
        *problems << path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

}  // namespace

class LanguageManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(configFolder_.isValid());
        qputenv("XDG_CONFIG_HOME", configFolder_.path().toLocal8Bit());
        // Drops settings loaded before the folder was changed, so that the next use reads from the
        // temporary one.
        ZRConfigSys::Unload();
    }
    // Runs after each test and each data row, even one that failed halfway, so an override cannot
    // leak into the next.
    void cleanup()
    {
        LanguageManager::SetUserLanguageIdOverride(0);
        LanguageManager::SetTranslationFolderOverride(QString());
    }

    void storedNamesAndUserLanguages_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("userLanguageId");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("file");
        QTest::newRow("Finnish") << "Finnish" << 1033 << 15 << "zrkt_win_client_finnish.qm";
        QTest::newRow("Chinese") << "Chinese" << 1033 << 0 << "zrkt_win_client_zh_chs.qm";
        QTest::newRow("Chinesetr") << "Chinesetr" << 1033 << 1 << "zrkt_win_client_zh_cht.qm";
        QTest::newRow("indonesian") << "indonesian" << 1033 << 14 << "zrkt_win_client_indonesian.qm";
        // Names are matched by exact case. This one is unknown, so the 14 comes from user language
        // 1057; the next row has the same name with 1033 and gets English, 2.
        QTest::newRow("capital Indonesian is unknown") << "Indonesian" << 1057 << 14 << "zrkt_win_client_indonesian.qm";
        QTest::newRow("capital Indonesian, English user") << "Indonesian" << 1033 << 2 << "zrkt_win_client_en.qm";
        // The whole id has to match, not just the language part: 3082 (0x0C0A) and 1034 (0x040A)
        // are both Spanish, but only the first gives 6, while the second falls back to English.
        QTest::newRow("nothing stored, 3082") << "" << 3082 << 6 << "zrkt_win_client_spanish.qm";
        QTest::newRow("nothing stored, 1034") << "" << 1034 << 2 << "zrkt_win_client_en.qm";
        QTest::newRow("nothing stored, 3076") << "" << 3076 << 1 << "zrkt_win_client_zh_cht.qm";
        QTest::newRow("nothing stored, 6156") << "" << 6156 << 3 << "zrkt_win_client_france.qm";
        QTest::newRow("nothing stored, 1049") << "" << 1049 << 8 << "zrkt_win_client_russian.qm";
    }
    void storedNamesAndUserLanguages()
    {
        QFETCH(QString, stored);
        QFETCH(int, userLanguageId);
        QFETCH(int, index);
        QFETCH(QString, file);
        LanguageManager::SetUserLanguageIdOverride(userLanguageId);
        QCOMPARE(LanguageManager::IndexOfLanguage(stored), index);
        const QString path = LanguageManager::GetTranslationFilePath(index);
        // No folder override is set here, so the path must lead to the Languages folder beside the
        // test program.
        QCOMPARE(path, QCoreApplication::applicationDirPath() + QStringLiteral("/Languages/") + file);
        QVERIFY2(QFile::exists(path), qPrintable(path + " was not built"));
    }

    void aBuiltTranslationTranslatesAfterSetLanguage()
    {
        LanguageWatcher watcher;
        LanguageManager* manager = LanguageManager::GetInstance();
        manager->SetLanguage(4);
        QCOMPARE(manager->GetLanguage(), 4);
        QCOMPARE(QCoreApplication::translate("MainWindow", "cancel"), QStringLiteral("Abbrechen"));
        QCOMPARE(ZRConfigSys::GetLanguage(), std::wstring(L"German"));
        // The language change reaches widgets as a posted event, so the watcher sees it only once
        // events are processed.
        QCoreApplication::processEvents();
        QVERIFY(watcher.changes >= 1);

        manager->SetLanguage(QStringLiteral("Japanese"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "cancel"), QStringLiteral("キャンセル"));

        // From the settings, as at start-up.
        ZRConfigSys::SetLanguage(L"Finnish");
        // The name was written straight to the settings, so only this call can have brought in
        // Finnish, index 15.
        manager->InitFromConfig();
        QCOMPARE(manager->GetLanguage(), 15);
        QCOMPARE(QCoreApplication::translate("MainWindow", "cancel"), QStringLiteral("Peruuta"));
    }

    void aMissingFileKeepsTheTextsButStoresTheChoice()
    {
        LanguageManager* manager = LanguageManager::GetInstance();
        manager->SetLanguage(15);
        QCOMPARE(QCoreApplication::translate("MainWindow", "cancel"), QStringLiteral("Peruuta"));
        QTemporaryDir empty;
        // Points the manager at an empty folder, so no file can be found for index 5.
        LanguageManager::SetTranslationFolderOverride(empty.path());
        manager->SetLanguage(5);
        // The old translation stays installed: no text turns into its key.
        QCOMPARE(QCoreApplication::translate("MainWindow", "cancel"), QStringLiteral("Peruuta"));
        QCOMPARE(manager->GetLanguage(), 5);
        QCOMPARE(ZRConfigSys::GetLanguage(), std::wstring(L"Japanese"));
    }

    void useSystemLanguageStoresNothing()
    {
        LanguageManager* manager = LanguageManager::GetInstance();
        manager->SetLanguage(2);
        // User language 1045 makes the texts Polish, but the chosen index stays 2 and the stored
        // name stays English.
        LanguageManager::SetUserLanguageIdOverride(1045);
        manager->UseSystemLanguage();
        QCOMPARE(QCoreApplication::translate("MainWindow", "cancel"), QStringLiteral("Anuluj"));
        QCOMPARE(manager->GetLanguage(), 2);
        QCOMPARE(ZRConfigSys::GetLanguage(), std::wstring(L"English"));
    }

    void anIndexOutsideTheTableIsRefused()
    {
        LanguageManager* manager = LanguageManager::GetInstance();
        manager->SetLanguage(3);
        // 15 is the last valid index, so 16 is just past the table and -1 just before it. Both
        // calls must leave the index and the stored name at French.
        manager->SetLanguage(16);
        manager->SetLanguage(-1);
        QCOMPARE(manager->GetLanguage(), 3);
        QCOMPARE(ZRConfigSys::GetLanguage(), std::wstring(L"French"));
    }

    // Every language file carries every key, each with a real text, and
    // none is a copy of the English one (product names aside).
    void everyKeyIsTranslatedInEveryLanguage()
    {
        const QDir sources(qEnvironmentVariable("ZR_SOURCE_DIR") + QStringLiteral("/zrktwinclient/Resources/translations"));
        QStringList problems;
        const Messages english = ReadTranslationSource(sources.filePath(QStringLiteral("zrkt_win_client_en.ts")), &problems);
        // Without English messages the comparisons below would have nothing to check.
        QVERIFY(!english.isEmpty());
        const QSet<QString> names = {QStringLiteral("QObject/app_name"), QStringLiteral("ZRMainWindow/app_name")};
        for (int index = 0; index < LanguageManager::kLanguageCount; ++index) {
            if (index == LanguageManager::kEnglish)
                continue;
            const QString file = QStringLiteral("zrkt_win_client_%1.ts").arg(LanguageManager::GetFileKey(index));
            const Messages messages = ReadTranslationSource(sources.filePath(file), &problems);
            for (auto it = english.begin(); it != english.end(); ++it) {
                if (!messages.contains(it.key()))
                    problems << file + QStringLiteral(": missing ") + it.key();
                else if (messages.value(it.key()) == it.value() && !names.contains(it.key()))
                    problems << file + QStringLiteral(": English copy for ") + it.key();
            }
            // The opposite direction: finds keys that a language still has but English does not.
            for (auto it = messages.begin(); it != messages.end(); ++it) {
                if (!english.contains(it.key()))
                    problems << file + QStringLiteral(": not in English: ") + it.key();
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private:
    // Holds the settings for the whole run and is deleted together with the test object.
    QTemporaryDir configFolder_;
};

QTEST_MAIN(LanguageManagerTest)
#include "language_manager_test.moc"
