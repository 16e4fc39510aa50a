#pragma once

#include "platform/os/NamedLock.h"

#include <string>

// The single-instance locks of the programs: a per-user named lock that a
// second instance cannot take while the first runs. They remember the
// interface language the program was started with, for the program's own
// "already running" message.
class InstanceMutex {
public:
    InstanceMutex(std::string name, int languageType);
    virtual ~InstanceMutex() = default;
    InstanceMutex(const InstanceMutex&) = delete;
    InstanceMutex& operator=(const InstanceMutex&) = delete;

    // True when this object holds the lock now.
    bool TryLock() { return lock_.TryLock(); }
    void Unlock() { lock_.Unlock(); }
    bool IsLocked() const { return lock_.IsLocked(); }
    int LanguageType() const { return languageType_; }
    const std::string& Name() const { return lock_.Name(); }

private:
    zr::os::NamedLock lock_;
    int languageType_;
};
