#pragma once

#include <string>

namespace zr::test {

// A private folder below /tmp for one test (mode 0700), removed with all
// it holds when the object goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix = "zr-test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace zr::test
