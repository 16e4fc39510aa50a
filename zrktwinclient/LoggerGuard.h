#pragma once

#include "platform/ZRUtils/PathUtils.h"
#include "platform/logging/Logger.h"

// Logging for the life of the program: to "Log" below the application data
// folder, 10 MB a file and at most 10 files.
class LoggerGuard {
public:
    LoggerGuard()
    {
        InitLogger(ZRUtils::PathUtils::GetAppExecuteName(), ZRUtils::PathUtils::GetAppDataPath() + "/Log", 10, 10);
    }
    ~LoggerGuard() { ReleaseLogger(); }
    LoggerGuard(const LoggerGuard&) = delete;
    LoggerGuard& operator=(const LoggerGuard&) = delete;
};
