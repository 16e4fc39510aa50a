#pragma once

#include "platform/Faultcap/CrashReportConfig.h"

#include <QString>

#include <memory>

class AppController;

// The pieces of the GUI program's start-up that main runs in order.

// The single-instance names.
inline constexpr wchar_t kClientMutexName[] = L"{7C534D86-766C-4cdc-BFE5-853928746B00}";
inline constexpr char kApplicationStyleSheet[] = ":/ZRKTWinClient/qss/ZRKTClient.qss";

// Logs every argument up to the first "r" (a Wi-Fi key after "-P" masked)
// and says whether "r", the restart flag, is among them.
bool getRestartFlag(int argc, char** argv);

// The style sheet at `path` with its pixel sizes rewritten for the screen;
// empty when it cannot be read.
QString LoadStyleSheet(const QString& path);
// The program-wide style sheet: ":/ZRKTWinClient/qss/ZRKTClient.qss", then
// the sheets the other areas of the program add beside it in that
// resource folder, in name order.
QString LoadApplicationStyleSheet();

CrashReportConfig BuildCrashConfig();
// The crash-report library's callback: the crash-log text on the first
// call, an empty text on every later one.
const wchar_t* GetCrashLogText();

std::unique_ptr<AppController> CreateAppController(int argc, char** argv);

// Above normal, as far as this user may raise it; failure is ignored.
void RaiseProcessPriority();

// Every window of the program paints with the raster engine: before the
// application object is made, Qt's X11 platform is told to set up no GL
// integration (loading one costs a driver stack and tens of milliseconds).
// A choice already made in the environment stands.
void ChooseRasterOnlyGraphics();
