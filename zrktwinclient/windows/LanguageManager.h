#pragma once

#include <QString>
#include <QTranslator>

#include <memory>
#include <mutex>

// The interface language of the GUI program: an index into the fixed
// table of 16 languages (the same number as Formkit's LanguageType), the
// translator loaded for it from "Languages/zrkt_win_client_<key>.qm"
// beside the executable, and the choice kept in the settings by the
// language's stored name.
class LanguageManager {
public:
    static constexpr int kLanguageCount = 16;
    static constexpr int kEnglish = 2;

    // The process-wide manager, made on the first call from any thread.
    static LanguageManager* GetInstance();

    int GetLanguage();
    // Loads and installs that language's translation (a missing file
    // leaves the texts as their keys), then stores the index and the
    // language's stored name. An index outside the table is refused.
    void SetLanguage(int index);
    void SetLanguage(const QString& name);
    // The stored language, or the user's language when none is stored.
    void InitFromConfig();
    // Installs the user's language without storing anything.
    void UseSystemLanguage();
    // Loads the translation of `index` and installs it when it loaded.
    // Returns whether it loaded.
    bool LoadTranslator(int index);

    // The row whose stored name equals `name` (case-sensitive), else the
    // row of the user's language.
    static int IndexOfLanguage(const QString& name);
    static QString GetLanguageName(int index);
    static QString GetFileKey(int index);
    // The stored name of the row the user's Windows language identifier
    // selects ("English" for every identifier the table does not list).
    static QString GetSystemLanguageName();
    static int IndexOfWindowsLanguageId(int languageId);
    static QString GetTranslationFilePath(int index);

    // The user's Windows language identifier, from the locale.
    static int GetUserDefaultLangID();
    // Tests pin the user's language identifier (0: from the locale again)
    // and the folder the translation files are looked for in (empty: beside
    // the executable).
    static void SetUserLanguageIdOverride(int languageId);
    static void SetTranslationFolderOverride(const QString& folder);

private:
    LanguageManager() = default;

    std::mutex mutex_;
    int language_ = kEnglish;
    // The installed translation; a new one replaces it only once loaded.
    std::unique_ptr<QTranslator> translator_;
};
