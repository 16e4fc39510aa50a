#pragma once

#include <string>

namespace ZRUtils {

class ApplicationUtils {
public:
    // The program's version, "major.minor.patch", as the build made it.
    static std::string GetAppVersion();
    // The key crash reports name the program by: its name.
    static std::string GetAppKey();
    // This machine's id (systemd's machine id), empty when it has none.
    static std::string GetDeviceID();
};

}  // namespace ZRUtils
