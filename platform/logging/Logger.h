#pragma once

#include <glog/logging.h>

#include <string>

// Logging for every program and library, over glog.
//
//   ZRLOG(1, "AppController::StartLink") << "Manually connect";
//
// Each line carries glog's time, thread, source file and line, then the
// severity (1 information, 2 warning, 3 error) and the "Class::Method"
// tag. No severity ends the program: anything above 3 is logged as 3.
// Before InitLogger (and in libraries whose host never calls it) lines go
// to standard error.
namespace zrlog {

enum Severity : int { Info = 1, Warning = 2, Error = 3 };

// glog's severity for ours, clamped to information..error.
google::LogSeverity GlogSeverity(int severity);
int ClampSeverity(int severity);

}  // namespace zrlog

// A line below glog's minimum level costs one comparison: the message and
// its time are not built.
#define ZRLOG(severity, tag)                                                            \
    (::zrlog::GlogSeverity(severity) < FLAGS_minloglevel)                               \
        ? (void)0                                                                       \
        : ::google::LogMessageVoidify() &                                               \
              ::google::LogMessage(__FILE__, __LINE__, ::zrlog::GlogSeverity(severity)) \
                      .stream()                                                         \
                  << "[" << ::zrlog::ClampSeverity(severity) << "] " << (tag) << ": "

// Starts logging to files "<folder>/<exeName>.log.<date>-<time>.<pid>":
// a new file once one reaches maxFileSizeMb megabytes, and never more than
// maxFiles of this program's files in the folder (the oldest are removed).
// The folder is created (0700). Returns false when it cannot be created;
// logging then stays on standard error. A second call does nothing.
bool InitLogger(const std::string& exeName, const std::string& folder, int maxFileSizeMb,
                int maxFiles);

// Flushes and ends file logging.
void ReleaseLogger();

// Writes buffered lines to the files now.
void FlushLogger();
