/*
 * Builds three labelled lines about the calling process, with no newline after the last.
 */
#include "platform/ZRUtils/CrashLog.h"

#include "platform/os/AppPaths.h"

#include <unistd.h>

std::string CrashLog::GetCrashLog()
{
    return "program: " + zr::os::ExecutablePath() + "\nprocess: " + std::to_string(::getpid()) +
           "\nlog folder: " + zr::os::LogFolder();
}
