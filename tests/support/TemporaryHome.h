#pragma once

#include "tests/support/TemporaryFolder.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zr::test {

// A temporary home for one test: XDG_CONFIG_HOME and XDG_DATA_HOME (and,
// when asked for, XDG_RUNTIME_DIR) point at its folders "config", "data"
// and "run" while the object lives, and their earlier values come back at
// the end. Everything goes with remove_all.
class TemporaryHome {
public:
    enum class Runtime { Unchanged, Private };

    explicit TemporaryHome(const std::string& prefix = "zr-home", Runtime runtime = Runtime::Unchanged);
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    const std::string& Path() const { return folder_.Path(); }
    std::string ConfigFolder() const { return Path() + "/config"; }
    std::string DataFolder() const { return Path() + "/data"; }
    std::string RuntimeFolder() const { return Path() + "/run"; }

private:
    void Set(const char* name, const std::string& folder);

    TemporaryFolder folder_;
    std::vector<std::pair<std::string, std::optional<std::string>>> earlier_;
};

}  // namespace zr::test
