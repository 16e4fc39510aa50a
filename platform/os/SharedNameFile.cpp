/*
 * Passes a short text between programs of one user through a fixed-size file in the runtime
 * folder. Writer and reader build the path the same way, and both inspect the opened descriptor
 * rather than the path, so the file they checked is the file they use. The reader demands the
 * exact mode that the writer sets.
 */
#include "platform/os/SharedNameFile.h"

#include "platform/os/RuntimeFolder.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <vector>

namespace zr::os {

std::string SharedNameFilePath(const std::string& name)
{
    // A name is a single path component: "a/b" or ".." would lead out of the runtime folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return {};
    const std::string folder = RuntimeFolder();
    return folder.empty() ? std::string() : folder + "/" + name;
}

bool WriteSharedNameFile(const std::string& name, const std::string& text, size_t size)
{
    const std::string path = SharedNameFilePath(name);
    if (path.empty() || size == 0)
        return false;
    // There is no O_TRUNC here: an existing file is emptied only after the type and owner checks
    // have passed.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat info {};
    if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != getuid())) {
        close(fd);
        fd = -1;
    }
    if (fd < 0)
        return false;
    std::vector<char> bytes(size, '\0');
    std::memcpy(bytes.data(), text.data(), std::min(text.size(), size - 1));
    // The mode given to open() applies only to a new file, so an existing one is brought to 0600
    // here.
    bool ok = fchmod(fd, 0600) == 0 && ftruncate(fd, 0) == 0;
    size_t done = 0;
    while (ok && done < size) {
        const ssize_t n = write(fd, bytes.data() + done, size - done);
        ok = n > 0;
        if (ok)
            done += size_t(n);
    }
    close(fd);
    return ok;
}

bool ReadSharedNameFile(const std::string& name, size_t size, std::string* text, std::string* error)
{
    const std::string path = SharedNameFilePath(name);
    if (path.empty() || size == 0) {
        *error = "no runtime folder";
        return false;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *error = errno == ELOOP ? "a link, refused" : std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 07777) != 0600 || info.st_size <= 0) {
        close(fd);
        *error = "not a private file of this user, refused";
        return false;
    }
    const size_t length = std::min(size, size_t(info.st_size));
    void* map = mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (map == MAP_FAILED) {
        *error = std::strerror(errno);
        return false;
    }
    const char* bytes = static_cast<const char*>(map);
    // Bounds the search when no NUL is present: size 64 with a 100-byte file maps 64 bytes and
    // copies at most 63 characters.
    const size_t limit = std::min(length, size - 1);
    *text = std::string(bytes, strnlen(bytes, limit));
    munmap(map, length);
    return true;
}

}  // namespace zr::os
