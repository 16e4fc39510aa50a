#pragma once

// What a crash report says about the program: its application key,
// version and this PC's device id, each at most 63 characters with a
// terminating zero.
struct CrashReportConfig {
    static constexpr int kFieldLength = 64;
    wchar_t appKey[kFieldLength];
    wchar_t version[kFieldLength];
    wchar_t deviceId[kFieldLength];
};
