/*
 * Loads the settings, applies the language they name and starts the local service as a separate
 * process. Before the start it walks /proc and compares the names of running programs with the
 * service's, so that a service already running is not started again.
 */
#include "zrktwinclient/windows/ZRInitHelper.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/windows/LanguageManager.h"

#include <QProcess>
#include <QStringList>

#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

std::string Upper(std::string text)
{
    // toupper is defined only for unsigned char values and EOF; without the cast a byte above 127
    // could arrive as a negative number.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Brings both sides of a comparison into one form: ZRKTClientService.exe and zrktclientservice
// both become ZRKTCLIENTSERVICE. A name that is just ".exe" keeps its four characters.
std::string WithoutExe(const std::string& name)
{
    const std::string upper = Upper(name);
    if (upper.size() > 4 && upper.compare(upper.size() - 4, 4, ".EXE") == 0)
        return upper.substr(0, upper.size() - 4);
    return upper;
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The program name of a process: the base name of its first argument
// (its short "comm" name is cut at 15 characters).
std::string ProgramNameOf(const std::string& pid)
{
    std::ifstream cmdline("/proc/" + pid + "/cmdline", std::ios::binary);
    std::string first;
    // The arguments in cmdline are separated by zero bytes, so reading up to the first one gives
    // the program path alone.
    std::getline(cmdline, first, '\0');
    if (!first.empty())
        return BaseName(first);
    // Kernel threads have an empty cmdline; the short name is all there is for them.
    std::ifstream comm("/proc/" + pid + "/comm");
    std::string shortName;
    std::getline(comm, shortName);
    return shortName;
}

}  // namespace

void ZRInitHelper::InitConfig() { ZRConfigSys::ReadConfig(); }

void ZRInitHelper::InitLanguage() { LanguageManager::GetInstance()->InitFromConfig(); }

int ZRInitHelper::FindProcessId(const std::string& name)
{
    const std::string wanted = WithoutExe(name);
    DIR* proc = opendir("/proc");
    if (!proc)
        return 0;
    const pid_t self = getpid();
    int found = 0;
    while (dirent* entry = readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // Entries such as "self" or "meminfo" are not processes: strtol gives 0 for them or stops
        // before their end.
        if (pid <= 0 || *end != '\0' || pid == self)
            continue;
        if (WithoutExe(ProgramNameOf(entry->d_name)) == wanted) {
            found = static_cast<int>(pid);
            break;
        }
    }
    closedir(proc);
    return found;
}

void ZRInitHelper::LaunchService()
{
    // Reading the setting is cheap; the look through every process is not.
    const std::vector<std::string> command = ZRConfigSys::GetClientServiceCommand();
    if (command.empty()) {
        ZRLOG(1, "ZRInitHelper::LaunchService") << "no command for the local service is set";
        return;
    }
    if (FindProcessId(kServiceImageName) != 0) {
        ZRLOG(1, "ZRInitHelper::LaunchService") << "Local service is running already";
        return;
    }
    QStringList arguments;
    for (size_t i = 1; i < command.size(); ++i)
        arguments << QString::fromStdString(command[i]);
    if (!QProcess::startDetached(QString::fromStdString(command.front()), arguments))
        ZRLOG(2, "ZRInitHelper::LaunchService") << "Failed to start service";
}
