/*
 * Counts the calling user's processes that run a given executable by walking the numeric entries
 * of /proc. Each is tested for its real user id first and then for its executable's name, so a
 * process that ends during the scan fails one of the tests and is not counted.
 */
#include "platform/os/ProcessList.h"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace zr::os {
namespace {

std::string Lower(std::string text)
{
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool RealUserIs(const std::string& pid, uid_t uid)
{
    std::ifstream status("/proc/" + pid + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 4, "Uid:") == 0)
            return std::strtoul(line.c_str() + 4, nullptr, 10) == uid;
    return false;
}

std::string ExecutableBaseName(const std::string& pid)
{
    char target[4096];
    const ssize_t n = readlink(("/proc/" + pid + "/exe").c_str(), target, sizeof(target) - 1);
    if (n <= 0)
        return {};
    std::string path(target, size_t(n));
    // A program whose file was replaced (an update, a rebuild) still runs.
    const std::string deleted = " (deleted)";
    // The kernel adds this suffix to the link's target: "/opt/app (deleted)" is cut back to
    // "/opt/app".
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int CountOwnProcessesByName(const std::string& name)
{
    if (name.empty())
        return 0;
    const std::string wanted = Lower(name);
    const uid_t uid = getuid();
    int count = 0;
    DIR* proc = opendir("/proc");
    if (!proc)
        return 0;
    while (dirent* entry = readdir(proc)) {
        const std::string pid = entry->d_name;
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // An unreadable link gives an empty name, which never equals the non-empty wanted one. The
        // calling process counts too if its name matches.
        if (RealUserIs(pid, uid) && Lower(ExecutableBaseName(pid)) == wanted)
            ++count;
    }
    closedir(proc);
    return count;
}

}  // namespace zr::os
