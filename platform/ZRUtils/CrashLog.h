#pragma once

#include <string>

// The text a crash report carries besides the dump: which program crashed
// and where its logs are, so the report leads to the log of the run.
class CrashLog {
public:
    // UTF-8.
    static std::string GetCrashLog();
};
