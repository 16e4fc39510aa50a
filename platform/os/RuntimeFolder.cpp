/*
 * Creates the /tmp fallback first and inspects it afterwards, so a folder left by an earlier run
 * must pass the same check as a fresh one.
 */
#include "platform/os/RuntimeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace zr::os {

bool IsPrivateFolder(const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return false;
    // 07777 covers the setuid, setgid and sticky bits too, so 01700 fails just as 0750 does.
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 07777) == 0700;
}

std::string RuntimeFolder()
{
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg)
        return xdg;

    const std::string folder = "/tmp/quorvel-" + std::to_string(geteuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    return IsPrivateFolder(folder) ? folder : std::string();
}

}  // namespace zr::os
