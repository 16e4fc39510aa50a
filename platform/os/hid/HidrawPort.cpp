/*
 * Finds a hidraw node through hidapi's enumeration but opens it as a plain descriptor, which
 * FdHidPort then polls, reads and writes. Each search runs afresh under one process-wide lock, so
 * a device that comes back under another path is found.
 */
#include "platform/os/hid/HidPort.h"

#include "platform/logging/Logger.h"

#include <hidapi.h>

#include <mutex>

#include <fcntl.h>

namespace zr::os {

namespace {

// hidapi keeps process-wide state: initialised once, never torn down.
bool InitHidapi()
{
    // The static keeps the first result, so a failed start also lasts for the life of the process.
    static const bool ok = hid_init() == 0;
    return ok;
}

std::mutex& EnumerationLock()
{
    static std::mutex lock;
    return lock;
}

}  // namespace

bool FindHidrawNode(uint16_t vendor, uint16_t product, int interfaceNumber, HidrawNode& node)
{
    if (!InitHidapi())
        return false;
    std::lock_guard<std::mutex> guard(EnumerationLock());
    hid_device_info* list = hid_enumerate(vendor, product);
    bool found = false;
    // No break on a match: a later entry overwrites an earlier one. Without a match `node` stays
    // untouched.
    for (hid_device_info* entry = list; entry; entry = entry->next) {
        if (entry->interface_number != interfaceNumber || !entry->path)
            continue;
        // Copied into the string because the list is freed below.
        node.path = entry->path;
        node.releaseNumber = entry->release_number;
        found = true;
    }
    hid_free_enumeration(list);
    return found;
}

HidrawPort::HidrawPort(uint16_t vendor, uint16_t product, int interfaceNumber)
    : vendor_(vendor), product_(product), interfaceNumber_(interfaceNumber)
{
}

int HidrawPort::OpenDescriptor(OpenResult& result)
{
    HidrawNode node;
    if (!FindHidrawNode(vendor_, product_, interfaceNumber_, node)) {
        result = OpenResult::NotFound;
        return -1;
    }
    const int fd = ::open(node.path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (refusedPath_ != node.path)
            ZRLOG(2, "HidrawPort::Open") << "no access to " << node.path;
        refusedPath_ = node.path;
        result = OpenResult::NoAccess;
        return -1;
    }
    // Forgetting the path after a success lets a later refusal of the same node be logged again.
    refusedPath_.clear();
    result = OpenResult::Opened;
    return fd;
}

}  // namespace zr::os
