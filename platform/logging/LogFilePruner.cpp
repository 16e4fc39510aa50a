/*
 * Keeps a folder's log files with a given prefix to a set number by deleting those modified
 * longest ago. send adds up the logged bytes and calls Prune once about a file's worth has
 * gathered. The mutex keeps passes from overlapping.
 */
#include "platform/logging/LogFilePruner.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zrlog {

LogFilePruner::LogFilePruner(std::string folder, std::string prefix, int keepFiles, int fileSizeMb)
    : folder_(std::move(folder)),
      prefix_(std::move(prefix)),
      keepFiles_(keepFiles),
      bytesPerFile_(static_cast<size_t>(fileSizeMb) * 1024 * 1024)
{
}

void LogFilePruner::Prune(int keep)
{
    // Only a negative value selects the default; 0 removes all matching files.
    if (keep < 0)
        keep = keepFiles_;
    std::lock_guard<std::mutex> lock(pruneMutex_);
    DIR* dir = opendir(folder_.c_str());
    if (!dir)
        return;
    struct Entry { std::string path; timespec mtime; };
    std::vector<Entry> files;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name.compare(0, prefix_.size(), prefix_) != 0)
            continue;
        const std::string path = folder_ + "/" + name;
        struct stat st {};
        // lstat does not follow links, so the symlinks glog makes to its current files are neither
        // counted nor removed.
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            files.push_back({path, st.st_mtim});
    }
    closedir(dir);
    if (files.size() <= static_cast<size_t>(keep))
        return;
    // Newest first; the file names end in the start time, which breaks ties.
    std::sort(files.begin(), files.end(), [](const Entry& a, const Entry& b) {
        if (a.mtime.tv_sec != b.mtime.tv_sec)
            return a.mtime.tv_sec > b.mtime.tv_sec;
        if (a.mtime.tv_nsec != b.mtime.tv_nsec)
            return a.mtime.tv_nsec > b.mtime.tv_nsec;
        return a.path > b.path;
    });
    for (size_t i = static_cast<size_t>(keep); i < files.size(); ++i)
        unlink(files[i].path.c_str());
}

void LogFilePruner::send(google::LogSeverity, const char*, const char*, int, const struct ::tm*,
                         const char*, size_t message_len)
{
    // Lines carry roughly 60 bytes of prefix besides the message.
    const size_t total = bytesSincePrune_.fetch_add(message_len + 60) + message_len + 60;
    // With a size of 1 MB and 100-byte messages, each line counts as 160, so the 6554th reaches
    // 1048576 and starts a pass.
    if (total >= bytesPerFile_) {
        bytesSincePrune_ = 0;
        Prune();
    }
}

}  // namespace zrlog
