/*
 * Plays the DNS-SD client library for tests, without a network. Browse and resolve calls hand out
 * references and record what was asked for; BrowseReply and ResolveReply queue callbacks on such a
 * reference and make its descriptor readable. DNSServiceProcessResult then runs one queued
 * callback on the thread that calls it. The mutex guards the queues and lookup tables but is not
 * held while a callback runs.
 */
#include "ZRServiceDiscovery/tests/FakeDnssd.h"

#include <arpa/inet.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>

// The counter behind fd goes up by one for each queued reply and down by one for each taken, so fd
// is readable while replies wait.
struct dnssd::ServiceRecordHandle {
    int fd = -1;
    void* context = nullptr;
    std::deque<std::function<void()>> replies;
    std::vector<unsigned char> txt;  // kept alive while its reply runs
};

using namespace dnssd;

FakeDnssd::~FakeDnssd()
{
    for (DNSServiceRef ref : live_) {
        close(ref->fd);
        delete ref;
    }
}

DNSServiceRef FakeDnssd::NewReference(void* context)
{
    auto* ref = new ServiceRecordHandle;
    // Semaphore mode makes each read take 1 instead of the whole count: with two replies queued,
    // fd stays readable after the first is taken.
    ref->fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK | EFD_SEMAPHORE);
    ref->context = context;
    live_.push_back(ref);
    return ref;
}

void FakeDnssd::Queue(DNSServiceRef ref, std::function<void()> reply)
{
    ref->replies.push_back(std::move(reply));
    const uint64_t one = 1;
    ssize_t written = write(ref->fd, &one, sizeof one);
    (void)written;
}

void FakeDnssd::BrowseReply(DNSServiceFlags flags, const std::string& name,
                            DNSServiceErrorType error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A browse must be live, since Queue writes through this pointer and deallocating the browse
    // sets it to null.
    DNSServiceRef ref = browse_;
    DNSServiceBrowseReply reply = browseReply_;
    // Captured by value, because the reply runs later, when the arguments of this call may be
    // gone.
    Queue(ref, [=] {
        reply(ref, flags, 0, error, name.c_str(), "_pqmcast._tcp.", "local.", ref->context);
    });
}

void FakeDnssd::ResolveReply(const std::string& name, const std::string& fullName,
                             const std::string& host, uint16_t port,
                             const std::vector<std::string>& txt, DNSServiceErrorType error)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The resolve may not have started yet, so this waits up to 10 seconds for it; if it never
    // comes, at() below throws.
    changed_.wait_for(lock, std::chrono::seconds(10), [&] { return resolveOf_.count(name) > 0; });
    DNSServiceRef ref = resolveOf_.at(name);
    DNSServiceResolveReply reply = resolveReply_.at(ref);
    for (const std::string& item : txt) {
        // Each item is stored as a length byte and its text, "pv=1" as 4, p, v, =, 1, so an item
        // must fit in 255 bytes.
        ref->txt.push_back(static_cast<unsigned char>(item.size()));
        ref->txt.insert(ref->txt.end(), item.begin(), item.end());
    }
    Queue(ref, [=] {
        reply(ref, 0, 0, error, fullName.c_str(), host.c_str(), htons(port),
              static_cast<uint16_t>(ref->txt.size()), ref->txt.data(), ref->context);
    });
}

bool FakeDnssd::WaitForResolves(std::size_t count)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Ended resolves stay in resolves_, so this counts those started so far, not those still
    // running.
    return changed_.wait_for(lock, std::chrono::seconds(10),
                             [&] { return resolves_.size() >= count; });
}

std::vector<std::string> FakeDnssd::Resolves()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return resolves_;
}

std::vector<std::string> FakeDnssd::Browses()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return browses_;
}

std::size_t FakeDnssd::LiveReferences()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.size();
}

DNSServiceErrorType FakeDnssd::DNSServiceBrowse(DNSServiceRef* sdRef, DNSServiceFlags, uint32_t,
                                                const char* regtype, const char*,
                                                DNSServiceBrowseReply callBack, void* context)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The type is recorded even when the browse is set to fail; then no reference is made and
    // *sdRef stays as it was.
    browses_.push_back(regtype);
    if (browseResult != kDNSServiceErr_NoError) {
        return browseResult;
    }
    browse_ = NewReference(context);
    browseReply_ = callBack;
    *sdRef = browse_;
    return kDNSServiceErr_NoError;
}

DNSServiceErrorType FakeDnssd::DNSServiceResolve(DNSServiceRef* sdRef, DNSServiceFlags, uint32_t,
                                                 const char* name, const char*, const char*,
                                                 DNSServiceResolveReply callBack, void* context)
{
    std::lock_guard<std::mutex> lock(mutex_);
    DNSServiceRef ref = NewReference(context);
    resolveOf_[name] = ref;
    resolveReply_[ref] = callBack;
    resolves_.push_back(name);
    changed_.notify_all();
    *sdRef = ref;
    return kDNSServiceErr_NoError;
}

DNSServiceErrorType FakeDnssd::DNSServiceProcessResult(DNSServiceRef sdRef)
{
    if (!sdRef) {
        return kDNSServiceErr_BadReference;
    }
    std::function<void()> reply;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (sdRef->replies.empty()) {
            return kDNSServiceErr_NoError;
        }
        reply = std::move(sdRef->replies.front());
        sdRef->replies.pop_front();
        uint64_t one = 0;
        ssize_t taken = read(sdRef->fd, &one, sizeof one);
        (void)taken;
    }
    ++processing_;
    // Run without the lock, because a callback may start a resolve or deallocate a reference, and
    // both take the mutex.
    reply();
    --processing_;
    return kDNSServiceErr_NoError;
}

int FakeDnssd::DNSServiceRefSockFD(DNSServiceRef sdRef)
{
    return withoutSocket || !sdRef ? -1 : sdRef->fd;
}

void FakeDnssd::DNSServiceRefDeallocate(DNSServiceRef sdRef)
{
    std::lock_guard<std::mutex> lock(mutex_);
    live_.erase(std::remove(live_.begin(), live_.end(), sdRef), live_.end());
    // The table is keyed by name, so the reference is searched for by value; an entry left behind
    // would let ResolveReply queue on a deleted reference.
    for (auto it = resolveOf_.begin(); it != resolveOf_.end();) {
        it = it->second == sdRef ? resolveOf_.erase(it) : std::next(it);
    }
    resolveReply_.erase(sdRef);
    if (browse_ == sdRef) {
        browse_ = nullptr;
    }
    close(sdRef->fd);
    delete sdRef;
}

// TXT records are length-prefixed "key=value" strings; a key alone has no value.
static const unsigned char* FindTxtKey(uint16_t txtLen, const void* txtRecord, const char* key,
                                       uint8_t& entryLength)
{
    const auto* bytes = static_cast<const unsigned char*>(txtRecord);
    const std::size_t keyLength = std::strlen(key);
    for (std::size_t at = 0; at < txtLen;) {
        entryLength = bytes[at];
        const unsigned char* entry = bytes + at + 1;
        if (at + 1 + entryLength > txtLen) {
            break;
        }
        // The "=" test keeps the key "pv" from matching "pvx=1"; the comparison is case-sensitive.
        if (entryLength >= keyLength && std::memcmp(entry, key, keyLength) == 0 &&
            (entryLength == keyLength || entry[keyLength] == '=')) {
            return entry;
        }
        // Skips the length byte and the text: after "pv=1" at 0 the next entry is at 5.
        at += 1 + entryLength;
    }
    return nullptr;
}

int FakeDnssd::TXTRecordContainsKey(uint16_t txtLen, const void* txtRecord, const char* key)
{
    uint8_t length = 0;
    return FindTxtKey(txtLen, txtRecord, key, length) ? 1 : 0;
}

const void* FakeDnssd::TXTRecordGetValuePtr(uint16_t txtLen, const void* txtRecord,
                                            const char* key, uint8_t* valueLen)
{
    uint8_t length = 0;
    const unsigned char* entry = FindTxtKey(txtLen, txtRecord, key, length);
    const std::size_t keyLength = std::strlen(key);
    // A missing key and "pv" alone both give null and leave *valueLen untouched; "pv=" gives a
    // pointer with length 0, and "pv=1" a length of 4 - 2 - 1 = 1.
    if (!entry || length == keyLength) {
        return nullptr;
    }
    *valueLen = static_cast<uint8_t>(length - keyLength - 1);
    return entry + keyLength + 1;
}
