/*
 * Starts the casting client, runs its event loop and shuts it down in order. Crash capture and
 * logging come first, then the Qt application, configuration and language, then the two locks that
 * end a second start early. Once both are passed, the controller is created and started, and the
 * loop runs until something quits it.
 */
#include "platform/Faultcap/Faultcap.h"
#include "platform/Formkit/ClientMutex.h"
#include "platform/Formkit/ClientServerMutex.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/ZRUtils/ApplicationUtils.h"
#include "platform/ZRUtils/PathUtils.h"
#include "platform/ZRUtils/ZRFontUtils.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/Controller/AppController.h"
#include "zrktwinclient/Controller/YFFirebaseConrtoller.h"
#include "zrktwinclient/LoggerGuard.h"
#include "zrktwinclient/MediaPlaneOnFirstUse.h"
#include "zrktwinclient/OrbiskStrategy.h"
#include "zrktwinclient/QuitOnSignals.h"
#include "zrktwinclient/StartUp.h"
#include "zrktwinclient/windows/LanguageManager.h"
#include "zrktwinclient/windows/ZRInitHelper.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    (void)YFFirebaseConrtoller::GetInstance();

    ZRFontUtils::SaveFontManager();
    ZRFontUtils::ShowMicrosoftYaHei();

    RaiseProcessPriority();

    const std::wstring crashFolder = ZRUtils::PathUtils::GetKessaAppWPath();
    (void)InitSDK(crashFolder.c_str(), BuildCrashConfig(), &GetCrashLogText);

    // Declared before the application and the locks, so it is destroyed after them.
    LoggerGuard logging;
    ZRLOG(1, "main") << "Version: " << ZRUtils::ApplicationUtils::GetAppVersion();

    ZRInitHelper::LaunchService();

    ChooseRasterOnlyGraphics();
    // Qt reads these scaling attributes when the application object is constructed, so they must
    // be set before it.
    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QApplication application(argc, argv);
    // A logout's SIGTERM, or SIGINT, quits as the tray does.
    QuitOnSignals quitOnSignals;
    application.setStyleSheet(LoadApplicationStyleSheet());
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);

    // Configuration and language come before the locks because both locks are given the language.
    ZRInitHelper::InitConfig();
    ZRInitHelper::InitLanguage();
    const int language = LanguageManager::GetInstance()->GetLanguage();

    const std::string clientMutexName = QString::fromWCharArray(kClientMutexName).toStdString();
    ClientMutex clientLock(clientMutexName, language);
    // With the restart flag set, the lock is not even tried, so a restarted client does not give
    // way to the instance it replaces.
    if (!getRestartFlag(argc, argv) && !clientLock.TryLock()) {
        ZRLOG(3, "main") << "Client is running, quit now";
        return 0;
    }

    ClientServerMutex clientServerLock(kClientRoleName, language);
    if (!getRestartFlag(argc, argv) && !clientServerLock.TryLock()) {
        ZRLOG(3, "main") << "Server is running, quit now.";
        return 0;
    }

    OrbiskReport::Init(ZRConfigSys::IsDebugTest());
    OrbiskReport::StopReport(true);

    // What the media session casts with on this system: the X display,
    // with the codecs loaded when the first stream or reverse screen starts.
    InstallMediaPlaneOnFirstUse();

    std::unique_ptr<AppController> controller = CreateAppController(argc, argv);
    controller->Start();

    // Never stopped: it ends by itself or with the process.
    auto* strategy = new OrbiskStrategy;
    strategy->start(QThread::InheritPriority);

    const int result = application.exec();

    // The controller is stopped and destroyed while the QApplication still exists; leaving it to
    // the end of main would put the "Exit" line before its destruction.
    controller->Shutdown();
    controller.reset();
    ZRLOG(1, "main") << "Exit";
    return result;
}
