#pragma once

#include <string>

namespace ZRUtils {

// The program's folders under the names the start-up asks for.
class PathUtils {
public:
    // The folder crash reports go to: the log folder, as wide text.
    static std::wstring GetKessaAppWPath();
    // The running program's file name.
    static std::string GetAppExecuteName();
    // The application data folder (the log folder is "Log" below it).
    static std::string GetAppDataPath();
};

}  // namespace ZRUtils
