/*
 * Implements a lock between processes as an flock on a file in the runtime folder. TryLock opens
 * the file and keeps the descriptor in fd_, which doubles as the "held" flag; Unlock and the
 * destructor give it back.
 */
#include "platform/os/NamedLock.h"

#include "platform/os/RuntimeFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zr::os {

namespace {

// Lock names are GUIDs or plain words; anything that could leave the
// runtime folder is replaced.
std::string SafeFileName(const std::string& name)
{
    std::string out;
    // A zero byte would cut the path short in open(). For example "a/b" becomes "a_b".
    for (char c : name)
        out += (c == '/' || c == '\0') ? '_' : c;
    if (out.empty() || out == "." || out == "..")
        out = "_" + out;
    return out;
}

}  // namespace

NamedLock::NamedLock(std::string name) : name_(std::move(name)) {}

NamedLock::~NamedLock() { Unlock(); }

std::string NamedLock::FilePath() const
{
    const std::string folder = RuntimeFolder();
    if (folder.empty())
        return {};
    return folder + "/" + SafeFileName(name_) + ".lock";
}

bool NamedLock::TryLock()
{
    // Opening the file again would create a second open description, whose flock would be refused
    // by our own first one.
    if (fd_ >= 0)
        return true;
    const std::string path = FilePath();
    if (path.empty())
        return false;
    // O_CLOEXEC keeps programs we start from inheriting the descriptor and holding the lock after
    // we exit.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void NamedLock::Unlock()
{
    if (fd_ < 0)
        return;
    flock(fd_, LOCK_UN);
    // The file itself stays: deleting it could let two processes lock different files under one
    // name.
    close(fd_);
    fd_ = -1;
}

}  // namespace zr::os
