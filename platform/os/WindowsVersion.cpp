/*
 * Answers version queries from a value set in-process, else from the environment, which is read
 * afresh at each such call. One mutex guards the set value.
 */
#include "platform/os/WindowsVersion.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace zr::os {
namespace {

std::mutex versionMutex;
std::optional<WindowsVersionNumbers> setVersion;

WindowsVersionNumbers FromEnvironment()
{
    WindowsVersionNumbers version;
    const char* text = std::getenv("ZR_WINDOWS_VERSION");
    int major = 0, minor = 0, build = 0;
    // Three non-negative numbers are needed or the defaults stay: "10.0" yields two and is
    // ignored, while "10.0.22631.1" gives 10.0.22631, as scanning stops after the third.
    if (text && std::sscanf(text, "%d.%d.%d", &major, &minor, &build) == 3 && major >= 0 &&
        minor >= 0 && build >= 0)
        version = {major, minor, build};
    return version;
}

}  // namespace

WindowsVersionNumbers GetWindowsVersion()
{
    std::lock_guard<std::mutex> lock(versionMutex);
    return setVersion ? *setVersion : FromEnvironment();
}

void SetWindowsVersion(const WindowsVersionNumbers& version)
{
    std::lock_guard<std::mutex> lock(versionMutex);
    setVersion = version;
}

void ResetWindowsVersion()
{
    std::lock_guard<std::mutex> lock(versionMutex);
    setVersion.reset();
}

}  // namespace zr::os
