/*
 * Works out where a download lives and clears its leftovers. The part and its record take their
 * names from the installer's path, so "/d/update.exe" gives "/d/update.exe.part" and
 * "/d/update.exe.part.json".
 */
#include "ZRKTRemoteControlService/ota/OtaPaths.h"

#include "platform/logging/Logger.h"
#include "platform/os/AppPaths.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

std::string GetUpdateDirectory() { return zr::os::ApplicationDataFolder() + "/update"; }

std::string ReadDownloadPath()
{
    const std::string folder = GetUpdateDirectory();
    if (!zr::os::MakeFolders(folder, 0700)) {
        ZRLOG(3, "ReadDownloadPath") << "create config dir fail:" << std::strerror(errno);
        return {};
    }
    return folder + "/update.exe";
}

std::string GetExeDirectory() { return zr::os::ExecutableFolder(); }

std::string PartialPath(const std::string& path) { return path + ".part"; }
std::string PartialRecordPath(const std::string& path) { return path + ".part.json"; }

bool RemovePartialDownload(const std::string& path)
{
    // Both removals are tried even if the first one fails, and a file already missing (ENOENT)
    // counts as removed.
    const bool part = unlink(PartialPath(path).c_str()) == 0 || errno == ENOENT;
    const bool record = unlink(PartialRecordPath(path).c_str()) == 0 || errno == ENOENT;
    return part && record;
}
