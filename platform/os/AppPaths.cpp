/*
 * Works out the per-user folders and the running program's own path, and creates folders on
 * request. The data and configuration paths come from XdgFolder, which falls back to HomeFolder;
 * the executable's folder and name are cut from ExecutablePath. The path functions only build
 * text, and MakeFolders alone touches the disk.
 */
#include "platform/os/AppPaths.h"

#include "shared/ApplicationName.h"

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr::os {

namespace {

std::string HomeFolder()
{
    // An empty HOME counts as unset; the user database is asked next.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/tmp";
}

std::string XdgFolder(const char* variable, const char* fallbackBelowHome)
{
    // A relative value is ignored, since it would make the folder depend on the current directory.
    if (const char* value = std::getenv(variable); value && *value == '/')
        return value;
    return HomeFolder() + "/" + fallbackBelowHome;
}

}  // namespace

std::string ApplicationDataFolder()
{
    return XdgFolder("XDG_DATA_HOME", ".local/share") + "/" + kApplicationName;
}

std::string LogFolder() { return ApplicationDataFolder() + "/Log"; }

std::string ConfigFolder()
{
    return XdgFolder("XDG_CONFIG_HOME", ".config") + "/" + kApplicationName;
}

std::string AutostartFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config") + "/autostart"; }

std::string ExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    // readlink writes no terminating zero, so the length has to come from n.
    return std::string(buffer, static_cast<size_t>(n));
}

std::string ExecutableFolder()
{
    const std::string path = ExecutablePath();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string ExecutableName()
{
    const std::string path = ExecutablePath();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool MakeFolders(const std::string& path, unsigned mode)
{
    if (path.empty())
        return false;
    // Starts at 1 so that a leading slash does not yield an empty part: "/a/b" makes "/a", then
    // "/a/b".
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            const std::string part = path.substr(0, pos);
            // The result is ignored because a parent that already exists also fails here; the stat
            // below decides.
            mkdir(part.c_str(), mode);
        }
    }
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace zr::os
