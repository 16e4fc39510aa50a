/*
 * Carries out the separate steps of the GUI's start-up: reading the restart flag, joining the
 * style sheets, filling the crash-report configuration, making the controller and setting priority
 * and graphics. CreateAppController is where the command line, the dongle and the local settings
 * decide which controller class is built. The steps keep no common state; only GetCrashLogText
 * remembers something between calls.
 */
#include "zrktwinclient/StartUp.h"

#include "platform/Formkit/DPIAwareStyleSheet.h"
#include "platform/ZRUtils/ApplicationUtils.h"
#include "platform/ZRUtils/CrashLog.h"
#include "platform/ZRUtils/WideText.h"
#include "platform/logging/Logger.h"
#include "platform/logging/SecretMasking.h"
#include "zrktwinclient/Controller/DongleController.h"
#include "zrktwinclient/Controller/NormalAppController.h"
#include "zrktwinclient/DongleNetSettings.h"

#include <QDir>
#include <QFile>

#include <cwchar>
#include <string>

#include <sys/resource.h>

namespace {

// Above normal: the nice value Windows' "above normal" class corresponds to.
constexpr int kAboveNormalNice = -5;

void CopyField(wchar_t (&field)[CrashReportConfig::kFieldLength], const std::string& utf8)
{
    const std::wstring wide = ZRUtils::Utf8ToWide(utf8);
    // wcsncpy adds no terminator when the source fills the room, so the last element is set by
    // hand; longer text is cut to kFieldLength - 1 characters.
    std::wcsncpy(field, wide.c_str(), CrashReportConfig::kFieldLength - 1);
    field[CrashReportConfig::kFieldLength - 1] = L'\0';
}

}  // namespace

bool getRestartFlag(int argc, char** argv)
{
    bool maskNext = false;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i] ? argv[i] : "";
        ZRLOG(1, "getRestartFlag") << "arg: " << (maskNext ? zrlog::MaskSecret(argument) : argument);
        if (argument == "r")
            return true;
        // Holds for just the next argument: after "-P" "abc", abc is logged masked and the
        // argument behind it in clear.
        maskNext = argument == "-P";
    }
    return false;
}

QString LoadStyleSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString sheet = DPIAwareStyleSheet::UpdateStyleSheetSizeMeasureByPx(QString::fromUtf8(file.readAll()));
    file.close();
    return sheet;
}

QString LoadApplicationStyleSheet()
{
    const QString mainSheet = QString::fromLatin1(kApplicationStyleSheet);
    QString sheet = LoadStyleSheet(mainSheet);
    const QDir folder(QFileInfo(mainSheet).path());
    // The listing contains the main sheet too, which is skipped because it was loaded first. Among
    // equally specific rules the later one wins, so the name order matters.
    for (const QString& name : folder.entryList({"*.qss"}, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        if (path != mainSheet)
            sheet += "\n" + LoadStyleSheet(path);
    }
    return sheet;
}

CrashReportConfig BuildCrashConfig()
{
    CrashReportConfig config{};
    CopyField(config.appKey, ZRUtils::ApplicationUtils::GetAppKey());
    CopyField(config.version, ZRUtils::ApplicationUtils::GetAppVersion());
    CopyField(config.deviceId, ZRUtils::ApplicationUtils::GetDeviceID());
    return config;
}

const wchar_t* GetCrashLogText()
{
    // Called by the crash handler, once; the text stays for the process.
    static bool taken = false;
    static std::wstring text;
    static const wchar_t empty[] = L"";
    if (taken)
        return empty;
    taken = true;
    text = ZRUtils::Utf8ToWide(CrashLog::GetCrashLog());
    return text.c_str();
}

std::unique_ptr<AppController> CreateAppController(int argc, char** argv)
{
    // The settings reach the controller only in the first case; in the others they may hold a
    // partial dongle read and are dropped.
    DongleSettingsSource source;
    NetInfo settings;
    switch (ChooseController(argc, argv, settings, source)) {
    case ControllerChoice::DongleWithSettings:
        return std::make_unique<DongleController>(settings);
    case ControllerChoice::Dongle:
        return std::make_unique<DongleController>();
    case ControllerChoice::Normal:
        break;
    }
    return std::make_unique<NormalAppController>();
}

// A negative nice value usually needs a privilege on Linux; without it the call fails and the
// priority stays as it was.
void RaiseProcessPriority() { (void)setpriority(PRIO_PROCESS, 0, kAboveNormalNice); }

void ChooseRasterOnlyGraphics()
{
    // A variable that is set but empty also counts as a choice and is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}
