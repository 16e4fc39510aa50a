/*
 * Picks the interface language from one table that links stored names, file keys and Windows
 * language identifiers, and swaps the installed Qt translator. SetLanguage loads the translation
 * first and then records the index and name; names that match no row fall back to the system
 * language and then to English. The instance's mutex guards the current index and translator,
 * while the test overrides have an atomic and a mutex of their own.
 */
#include "zrktwinclient/windows/LanguageManager.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "platform/os/AppPaths.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <atomic>
#include <initializer_list>

namespace {

struct LanguageRow {
    // Written to the settings and compared case-sensitively when read back, so changing a
    // spelling, even the lower-case "indonesian", makes an already stored choice unrecognised.
    const char* storedName;
    // Becomes the last part of the translation file's name, so it must match the files in the
    // folder.
    const char* fileKey;
    std::initializer_list<int> windowsIds;  // empty for the default row
};

// The order is fixed: the index is also Formkit's LanguageType.
const std::array<LanguageRow, LanguageManager::kLanguageCount> kLanguages = {{
    {"Chinese", "zh_chs", {2052}},
    {"Chinesetr", "zh_cht", {1028, 3076}},
    {"English", "en", {}},
    {"French", "france", {1036, 2060, 3084, 4108, 5132, 6156}},
    {"German", "german", {1031}},
    {"Japanese", "japanese", {1041}},
    {"Spanish", "spanish", {3082}},
    {"Italian", "italian", {1040}},
    {"Russian", "russian", {1049}},
    {"Polish", "polish", {1045}},
    {"Ukrainian", "ukrainian", {1058}},
    {"Czech", "czech", {1029}},
    {"Turkish", "turkish", {1055}},
    {"Dutch", "dutch", {1043}},
    {"indonesian", "indonesian", {1057}},
    {"Finnish", "finnish", {1035}},
}};

// No row lists this identifier, so a lookup ends at the English default.
constexpr int kEnglishUnitedStates = 1033;

// Zero means that nothing is pinned and the locale decides.
std::atomic<int> languageIdOverride{0};
std::mutex folderMutex;
QString folderOverride;

bool IsIndex(int index) { return index >= 0 && index < LanguageManager::kLanguageCount; }

// The Windows identifier a user of this locale would have, as far as the
// table tells languages apart: Chinese by script and region, French by
// region, every other listed language by its main identifier.
int WindowsLanguageIdOf(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        // Hong Kong is tested before the script, because its locales normally use the traditional
        // script too and would otherwise come out as 1028. Both identifiers select the same table
        // row.
        if (locale.country() == QLocale::HongKong)
            return 3076;
        if (locale.script() == QLocale::TraditionalChineseScript || locale.country() == QLocale::Taiwan ||
            locale.country() == QLocale::Macau)
            return 1028;
        return 2052;
    case QLocale::French:
        switch (locale.country()) {
        case QLocale::Belgium: return 2060;
        case QLocale::Canada: return 3084;
        case QLocale::Switzerland: return 4108;
        case QLocale::Luxembourg: return 5132;
        case QLocale::Monaco: return 6156;
        default: return 1036;
        }
    case QLocale::German: return 1031;
    case QLocale::Japanese: return 1041;
    case QLocale::Spanish: return 3082;
    case QLocale::Italian: return 1040;
    case QLocale::Russian: return 1049;
    case QLocale::Polish: return 1045;
    case QLocale::Ukrainian: return 1058;
    case QLocale::Czech: return 1029;
    case QLocale::Turkish: return 1055;
    case QLocale::Dutch: return 1043;
    case QLocale::Indonesian: return 1057;
    case QLocale::Finnish: return 1035;
    default: return kEnglishUnitedStates;
    }
}

QString TranslationFolder()
{
    {
        // The lock covers the test and the copy of the override, so a concurrent change cannot
        // slip in between.
        std::lock_guard<std::mutex> lock(folderMutex);
        if (!folderOverride.isEmpty())
            return folderOverride;
    }
    // Worked out once, on the first call without an override, and then reused.
    static const QString beside = QStringLiteral("%1/Languages").arg(QString::fromStdString(zr::os::ExecutableFolder()));
    return beside;
}

}  // namespace

LanguageManager* LanguageManager::GetInstance()
{
    // Never deleted, so the pointer stays valid while other static objects are being destroyed.
    static LanguageManager* const instance = new LanguageManager();
    return instance;
}

int LanguageManager::GetLanguage()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return language_;
}

void LanguageManager::SetLanguage(int index)
{
    if (!IsIndex(index)) {
        ZRLOG(2, "LanguageManager::SetLanguage") << "no language " << index;
        return;
    }
    // This must stay ahead of the lock: LoadTranslator takes the same mutex, which is not
    // recursive, and would deadlock. Its result is not checked, so the choice is stored even when
    // no translation file was found.
    LoadTranslator(index);
    std::lock_guard<std::mutex> lock(mutex_);
    language_ = index;
    ZRConfigSys::SetLanguage(GetLanguageName(index).toStdWString());
}

void LanguageManager::SetLanguage(const QString& name) { SetLanguage(IndexOfLanguage(name)); }

void LanguageManager::InitFromConfig()
{
    SetLanguage(IndexOfLanguage(QString::fromStdWString(ZRConfigSys::GetLanguage())));
}

// language_ is left alone, so GetLanguage still reports the earlier index after this call.
void LanguageManager::UseSystemLanguage() { LoadTranslator(IndexOfLanguage(GetSystemLanguageName())); }

bool LanguageManager::LoadTranslator(int index)
{
    if (!IsIndex(index))
        return false;
    const QString path = GetTranslationFilePath(index);
    std::lock_guard<std::mutex> lock(mutex_);
    // load() empties its translator first: the new file goes into a
    // translator of its own, so a failed load leaves the texts as they are.
    auto next = std::make_unique<QTranslator>();
    // The directory argument matters only when the path is relative, as it can be with an
    // overridden folder.
    if (!next->load(path, QCoreApplication::applicationDirPath(), QString(), QString())) {
        ZRLOG(2, "LanguageManager::LoadTranslator") << "no translation at " << path.toStdString();
        return false;
    }
    if (QCoreApplication::instance()) {
        // The new translator goes in before the old one comes out, so there is no moment without a
        // translation. Without an application object the translator is only kept, not installed.
        QCoreApplication::installTranslator(next.get());
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }
    // This destroys the previous translator, which has been removed from the application by now if
    // there is one.
    translator_ = std::move(next);
    return true;
}

int LanguageManager::IndexOfLanguage(const QString& name)
{
    for (int i = 0; i < kLanguageCount; ++i) {
        if (name == QLatin1String(kLanguages[i].storedName))
            return i;
    }
    // Reached when the name matches no row. On a German system the name "german" fails on its
    // case, the system name is then "German", and the result is index 4.
    const QString system = GetSystemLanguageName();
    for (int i = 0; i < kLanguageCount; ++i) {
        if (system == QLatin1String(kLanguages[i].storedName))
            return i;
    }
    return kEnglish;
}

QString LanguageManager::GetLanguageName(int index)
{
    // An index outside the table gives the English row, so callers get a usable name even for -1
    // or 99.
    return QLatin1String(kLanguages[IsIndex(index) ? index : kEnglish].storedName);
}

QString LanguageManager::GetFileKey(int index)
{
    return QLatin1String(kLanguages[IsIndex(index) ? index : kEnglish].fileKey);
}

int LanguageManager::IndexOfWindowsLanguageId(int languageId)
{
    // 3076 is found in the second row and gives 1; 1033 is in no row and gives kEnglish. The
    // English row has an empty list, so it is reached only through this fallback.
    for (int i = 0; i < kLanguageCount; ++i) {
        for (int id : kLanguages[i].windowsIds) {
            if (id == languageId)
                return i;
        }
    }
    return kEnglish;
}

QString LanguageManager::GetSystemLanguageName()
{
    return GetLanguageName(IndexOfWindowsLanguageId(GetUserDefaultLangID()));
}

QString LanguageManager::GetTranslationFilePath(int index)
{
    // Index 4 gives "zrkt_win_client_german.qm" in the translation folder.
    return TranslationFolder() + QStringLiteral("/zrkt_win_client_%1.qm").arg(GetFileKey(index));
}

int LanguageManager::GetUserDefaultLangID()
{
    const int pinned = languageIdOverride.load();
    return pinned != 0 ? pinned : WindowsLanguageIdOf(QLocale::system());
}

void LanguageManager::SetUserLanguageIdOverride(int languageId) { languageIdOverride.store(languageId); }

void LanguageManager::SetTranslationFolderOverride(const QString& folder)
{
    // Takes effect at the next load; a translation already installed stays.
    std::lock_guard<std::mutex> lock(folderMutex);
    folderOverride = folder;
}
