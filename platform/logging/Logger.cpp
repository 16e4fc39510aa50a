/*
 * Routes log lines through glog into one file series per program and limits how many files stay.
 * InitLogger makes the folder, sets glog's flags and destinations, prunes old files and registers
 * the pruner as a sink; ReleaseLogger undoes this. Both hold loggerMutex, which guards the pruner
 * and the initialised flag, while FlushLogger takes no lock.
 */
#include "platform/logging/Logger.h"

#include "platform/logging/LogFilePruner.h"
#include "platform/os/AppPaths.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace zrlog {

google::LogSeverity GlogSeverity(int severity)
{
    // After clamping, the default case is reached by Error alone: 9 becomes 3 and then GLOG_ERROR.
    // GLOG_FATAL, which would abort the process, cannot come out.
    switch (ClampSeverity(severity)) {
    case Info: return google::GLOG_INFO;
    case Warning: return google::GLOG_WARNING;
    default: return google::GLOG_ERROR;
    }
}

int ClampSeverity(int severity)
{
    if (severity < Info)
        return Info;
    if (severity > Error)
        return Error;
    return severity;
}

}  // namespace zrlog

namespace {

std::mutex loggerMutex;
std::unique_ptr<zrlog::LogFilePruner> pruner;
bool initialised = false;

}  // namespace

bool InitLogger(const std::string& exeName, const std::string& folder, int maxFileSizeMb,
                int maxFiles)
{
    std::lock_guard<std::mutex> lock(loggerMutex);
    if (initialised)
        return true;
    // Done before the glog flags change, so a failure leaves the earlier logging set-up as it was.
    if (!zr::os::MakeFolders(folder))
        return false;

    const std::string prefix = exeName + ".log.";
    FLAGS_logtostderr = false;
    FLAGS_alsologtostderr = false;
    FLAGS_stderrthreshold = google::GLOG_ERROR;
    FLAGS_max_log_size = maxFileSizeMb > 0 ? maxFileSizeMb : 10;
    FLAGS_stop_logging_if_full_disk = true;
    // The host may have started glog itself, and a second InitGoogleLogging aborts the process.
    if (!google::IsGoogleLoggingInitialized())
        google::InitGoogleLogging(exeName.c_str());

    // One file holds every severity; glog's per-severity files and links
    // are switched off.
    google::SetLogDestination(google::GLOG_INFO, (folder + "/" + prefix).c_str());
    google::SetLogDestination(google::GLOG_WARNING, "");
    google::SetLogDestination(google::GLOG_ERROR, "");
    google::SetLogDestination(google::GLOG_FATAL, "");
    google::SetLogSymlink(google::GLOG_INFO, "");

    pruner = std::make_unique<zrlog::LogFilePruner>(folder, prefix, maxFiles > 0 ? maxFiles : 10,
                                                    FLAGS_max_log_size);
    // Room for the file this run is about to start.
    pruner->Prune(std::max(maxFiles, 1) - 1);
    // Crash reports ("crash-<pid>.txt", in the same folder) are kept as
    // the log files are: the newest ones only.
    zrlog::LogFilePruner(folder, "crash-", maxFiles > 0 ? maxFiles : 10, FLAGS_max_log_size).Prune();
    // glog keeps only this raw pointer, so the pruner must live until the sink is removed.
    google::AddLogSink(pruner.get());
    initialised = true;
    return true;
}

void FlushLogger() { google::FlushLogFiles(google::GLOG_INFO); }

void ReleaseLogger()
{
    std::lock_guard<std::mutex> lock(loggerMutex);
    if (!initialised)
        return;
    google::FlushLogFiles(google::GLOG_INFO);
    // Must come before the reset, or glog could call a destroyed sink.
    google::RemoveLogSink(pruner.get());
    pruner.reset();
    google::ShutdownGoogleLogging();
    initialised = false;
}
