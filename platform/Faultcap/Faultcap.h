#pragma once

#include "platform/Faultcap/CrashReportConfig.h"

// Crash reports. InitSDK installs glog's failure signal handler: when the
// program dies of SIGSEGV, SIGILL, SIGFPE, SIGABRT or SIGBUS, a
// report "crash-<pid>.txt" is written into `folder` with the record, the
// text the callback gives at that moment and glog's dump (signal, address,
// stack), and the signal then ends the program as it would have.
// SIGTERM and SIGINT are the program's own to handle (a logout is no
// crash): it installs its handlers for them after InitSDK.
//
// The callback is called once, by InitSDK: its text goes into a fixed
// buffer then, so the signal handler only writes what is ready.
using CrashLogCallback = const wchar_t* (*)();

// 0 on success, -1 when the folder is empty or cannot be made.
int InitSDK(const wchar_t* folder, CrashReportConfig config, CrashLogCallback callback);
