#pragma once

namespace zr::os {

// Stand-in for the Windows version queries (GetVersionExW,
// RtlGetNtVersionNumbers). Linux has no Windows version: the answer is a
// setting, 10.0.19045 unless a test sets another one, in-process or through
// the environment ("ZR_WINDOWS_VERSION", "major.minor.build") for a program
// it starts.
struct WindowsVersionNumbers {
    int major = 10;
    int minor = 0;
    int build = 19045;
};

WindowsVersionNumbers GetWindowsVersion();
void SetWindowsVersion(const WindowsVersionNumbers& version);
// Back to the environment's or the default answer.
void ResetWindowsVersion();

}  // namespace zr::os
