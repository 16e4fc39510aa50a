#pragma once

#include <string>

namespace zr::os {

// A named, per-user, process-wide lock: the stand-in for the named mutexes
// that keep one instance of a program. It is an flock()ed file
// "<runtime folder>/<name>.lock"; the kernel releases it when the holder
// exits or dies, so a crashed instance never blocks the next start.
class NamedLock {
public:
    explicit NamedLock(std::string name);
    ~NamedLock();
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;

    // True when this object now holds the lock (also when it already did);
    // false when another process holds it or the lock file cannot be made.
    bool TryLock();
    void Unlock();
    bool IsLocked() const { return fd_ >= 0; }

    const std::string& Name() const { return name_; }
    // Full path of the lock file, empty when there is no runtime folder.
    std::string FilePath() const;

private:
    std::string name_;
    int fd_ = -1;
};

}  // namespace zr::os
