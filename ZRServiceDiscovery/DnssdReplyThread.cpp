/*
 * Runs the replies of one DNS-SD reference on a dedicated thread. Start takes the reference and
 * launches Run, which polls its socket together with an eventfd; Stop writes to that eventfd to
 * break the poll, then joins. startLock_ serialises Start and Stop, while the two atomic flags are
 * what handlers and IsRunning may touch without it.
 */
#include "ZRServiceDiscovery/DnssdReplyThread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

DnssdReplyThread::DnssdReplyThread(dnssd::DnssdApi& api)
    : api_(api), stopEvent_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

DnssdReplyThread::~DnssdReplyThread()
{
    Stop();
    if (stopEvent_ >= 0) {
        close(stopEvent_);
    }
}

bool DnssdReplyThread::Start(dnssd::DNSServiceRef ref)
{
    std::lock_guard<std::mutex> lock(startLock_);
    StopLocked();
    ref_ = ref;
    socket_ = api_.DNSServiceRefSockFD(ref);
    if (socket_ < 0 || stopEvent_ < 0) {
        Release();
        return false;
    }
    // If the last thread ended by itself, the wake-up written by Stop is still unread and would
    // end the new thread at once. The eventfd is non-blocking, so reading an empty one just fails.
    uint64_t pending = 0;
    ssize_t drained = read(stopEvent_, &pending, sizeof pending);
    (void)drained;
    finish_ = false;
    running_ = true;
    thread_ = std::thread(&DnssdReplyThread::Run, this);
    return true;
}

void DnssdReplyThread::Finish()
{
    finish_ = true;
}

void DnssdReplyThread::Stop()
{
    std::lock_guard<std::mutex> lock(startLock_);
    StopLocked();
}

void DnssdReplyThread::StopLocked()
{
    if (thread_.joinable()) {
        const uint64_t one = 1;
        ssize_t written = write(stopEvent_, &one, sizeof one);
        (void)written;
        thread_.join();
    }
    // Only after the join may this thread touch ref_ and socket_, which Run uses without a lock.
    Release();
}

bool DnssdReplyThread::IsRunning() const
{
    return running_;
}

void DnssdReplyThread::Run()
{
    while (!finish_) {
        pollfd ready[2] = {{socket_, POLLIN, 0}, {stopEvent_, POLLIN, 0}};
        if (poll(ready, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        // Stop is tested first, so no further reply is handled once it has been requested.
        if (ready[1].revents != 0) {
            break;
        }
        if (ready[0].revents != 0 && api_.DNSServiceProcessResult(ref_) != dnssd::kDNSServiceErr_NoError) {
            break;
        }
    }
    // Freed here, so an answered resolve holds nothing of the Bonjour
    // service while it waits to be reaped; Stop joins before it looks.
    Release();
    // Cleared last, so a caller that sees false knows the reference has already been freed.
    running_ = false;
}

void DnssdReplyThread::Release()
{
    if (ref_) {
        api_.DNSServiceRefDeallocate(ref_);
        ref_ = nullptr;
    }
    socket_ = -1;
}
