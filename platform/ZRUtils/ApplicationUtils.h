#pragma once

#include <string>

namespace ZRUtils {

class ApplicationUtils {
public:
    // The program's version, "major.minor.patch", as the build made it.
    static std::string GetAppVersion();
};

}  // namespace ZRUtils
