#pragma once

#include "platform/dnssd/DnssdApi.h"

#include <atomic>
#include <mutex>
#include <thread>

// Owns one DNS-SD reference and delivers its replies on a thread of its
// own: whenever the reference's socket is readable it calls
// DNSServiceProcessResult, which runs the reply handler on that thread.
// The thread ends when processing fails, when a handler calls Finish, or
// on Stop; the reference is freed as the thread ends.
class DnssdReplyThread {
public:
    explicit DnssdReplyThread(dnssd::DnssdApi& api);
    ~DnssdReplyThread();  // Stop
    DnssdReplyThread(const DnssdReplyThread&) = delete;
    DnssdReplyThread& operator=(const DnssdReplyThread&) = delete;

    // Takes the reference over (a running one is stopped first) and starts
    // the thread. False when the reference has no socket; it is freed then.
    bool Start(dnssd::DNSServiceRef ref);
    // From a reply handler: end once the current reply has been handled.
    void Finish();
    // From any thread but this one's: ends and joins the thread, frees the
    // reference. Never call it while holding a lock a reply handler takes.
    void Stop();
    // False once the thread has ended by itself (or was never started).
    bool IsRunning() const;

private:
    void Run();
    void StopLocked();
    void Release();

    dnssd::DnssdApi& api_;
    dnssd::DNSServiceRef ref_ = nullptr;
    int socket_ = -1;
    int stopEvent_ = -1;
    std::atomic<bool> running_{false};
    std::atomic<bool> finish_{false};
    std::mutex startLock_;
    std::thread thread_;
};
