/*
 * Redirects the XDG variables to folders below one temporary folder and records what they held, so
 * that the destructor can restore them before folder_ deletes the tree.
 */
#include "tests/support/TemporaryHome.h"

#include <sys/stat.h>

#include <cstdlib>

namespace zr::test {

TemporaryHome::TemporaryHome(const std::string& prefix, Runtime runtime) : folder_(prefix)
{
    Set("XDG_CONFIG_HOME", ConfigFolder());
    Set("XDG_DATA_HOME", DataFolder());
    if (runtime == Runtime::Private)
        Set("XDG_RUNTIME_DIR", RuntimeFolder());
}

TemporaryHome::~TemporaryHome()
{
    for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it) {
        // A variable that was unset is removed again, since an empty value is not the same.
        if (it->second)
            setenv(it->first.c_str(), it->second->c_str(), 1);
        else
            unsetenv(it->first.c_str());
    }
}

void TemporaryHome::Set(const char* name, const std::string& folder)
{
    // 0700, as the runtime folder must be and the others may as well be.
    mkdir(folder.c_str(), 0700);
    // Copied before setenv, which may invalidate the pointer.
    const char* earlier = std::getenv(name);
    earlier_.emplace_back(name, earlier ? std::optional<std::string>(earlier) : std::nullopt);
    setenv(name, folder.c_str(), 1);
}

}  // namespace zr::test
