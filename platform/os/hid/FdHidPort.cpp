/*
 * Does the descriptor side of a HID port: Open takes a descriptor from the derived class's
 * OpenDescriptor, and Write and Read first wait with poll, then make one transfer. Gone does not
 * close the descriptor, so the caller has to call Close before Open will look for the device
 * again.
 */
#include "platform/os/hid/HidPort.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace zr::os {

namespace {

bool IsGoneError(int error) { return error == ENODEV || error == EIO || error == EPIPE || error == ECONNRESET; }

// Waits for `events`; Ok when they came, Timeout, Gone on hang-up or error.
HidPort::IoResult WaitFor(int fd, short events, int timeoutMs)
{
    pollfd entry{fd, events, 0};
    for (;;) {
        // poll takes a negative timeout as "wait forever", so -1 becomes 0 here and only checks
        // the present state.
        const int ready = poll(&entry, 1, timeoutMs < 0 ? 0 : timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return IsGoneError(errno) ? HidPort::IoResult::Gone : HidPort::IoResult::Failed;
        if (ready == 0)
            return HidPort::IoResult::Timeout;
        // A report that arrived before the hang-up is still read.
        if (entry.revents & events)
            return HidPort::IoResult::Ok;
        // poll reports these three without being asked for them, so they show up for POLLIN and
        // POLLOUT waits alike.
        if (entry.revents & (POLLHUP | POLLERR | POLLNVAL))
            return HidPort::IoResult::Gone;
        return HidPort::IoResult::Failed;
    }
}

}  // namespace

FdHidPort::~FdHidPort() { Close(); }

HidPort::OpenResult FdHidPort::Open()
{
    // An open port is left as it is, even when its device has vanished meanwhile.
    if (fd_ >= 0)
        return OpenResult::Opened;
    // NotFound stands when OpenDescriptor returns -1 without giving a reason.
    OpenResult result = OpenResult::NotFound;
    fd_ = OpenDescriptor(result);
    return fd_ >= 0 ? OpenResult::Opened : result;
}

bool FdHidPort::IsOpen() const { return fd_ >= 0; }

void FdHidPort::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    // With -1 a second Close, such as the destructor's, does nothing.
    fd_ = -1;
}

HidPort::IoResult FdHidPort::Write(const uint8_t* data, size_t size, int timeoutMs, size_t& written)
{
    written = 0;
    if (fd_ < 0)
        return IoResult::Gone;
    const IoResult ready = WaitFor(fd_, POLLOUT, timeoutMs);
    if (ready != IoResult::Ok)
        return ready;
    for (;;) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return IsGoneError(errno) ? IoResult::Gone : IoResult::Failed;
        // A short write is Ok as well; the caller sees it by comparing `written` with `size`.
        written = static_cast<size_t>(n);
        return n == 0 ? IoResult::Gone : IoResult::Ok;
    }
}

HidPort::IoResult FdHidPort::Read(uint8_t* buffer, size_t capacity, int timeoutMs, size_t& got)
{
    got = 0;
    if (fd_ < 0)
        return IoResult::Gone;
    const IoResult ready = WaitFor(fd_, POLLIN, timeoutMs);
    if (ready != IoResult::Ok)
        return ready;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, capacity);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return IsGoneError(errno) ? IoResult::Gone : IoResult::Failed;
        got = static_cast<size_t>(n);
        // Zero bytes count as end of file, so `capacity` must be above 0.
        return n == 0 ? IoResult::Gone : IoResult::Ok;
    }
}

}  // namespace zr::os
