/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace zr::test {

TemporaryFolder::TemporaryFolder(const std::string& prefix)
{
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    std::vector<char> text(pattern.begin(), pattern.end());
    // mkdtemp writes the final name over the X's, so it needs a writable, terminated buffer.
    text.push_back('\0');
    if (!mkdtemp(text.data()))
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    path_ = text.data();
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error_code a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zr::test
