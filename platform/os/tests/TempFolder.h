#pragma once

#include <cstdlib>
#include <string>

#include <unistd.h>

// A private temporary folder removed at the end of a test.
class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/zr-test-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TempFolder()
    {
        const std::string command = "rm -rf '" + path_ + "'";
        (void)std::system(command.c_str());
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
