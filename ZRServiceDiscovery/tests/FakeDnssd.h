#pragma once

#include "platform/dnssd/DnssdApi.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// A Bonjour service in the test's hands: browses and resolves succeed (or
// fail as told), and replies arrive only when the test queues them. Each
// reference has an eventfd that is readable while replies wait, as the
// real library's socket is; DNSServiceProcessResult runs one reply.
class FakeDnssd : public dnssd::DnssdApi {
public:
    dnssd::DNSServiceErrorType browseResult = dnssd::kDNSServiceErr_NoError;
    bool withoutSocket = false;

    ~FakeDnssd() override;

    void BrowseReply(dnssd::DNSServiceFlags flags, const std::string& name,
                     dnssd::DNSServiceErrorType error = dnssd::kDNSServiceErr_NoError);
    // Waits for the resolve of `name`, then queues its answer. `txt` holds
    // TXT strings ("id=abc", "pv").
    void ResolveReply(const std::string& name, const std::string& fullName,
                      const std::string& host, uint16_t port,
                      const std::vector<std::string>& txt,
                      dnssd::DNSServiceErrorType error = dnssd::kDNSServiceErr_NoError);

    bool WaitForResolves(std::size_t count);
    std::vector<std::string> Resolves();          // names, in the order asked
    std::vector<std::string> Browses();           // types, in the order asked
    std::size_t LiveReferences();
    int ThreadsProcessing() const { return processing_; }

    dnssd::DNSServiceErrorType DNSServiceBrowse(dnssd::DNSServiceRef* sdRef,
                                                dnssd::DNSServiceFlags flags,
                                                uint32_t interfaceIndex, const char* regtype,
                                                const char* domain,
                                                dnssd::DNSServiceBrowseReply callBack,
                                                void* context) override;
    dnssd::DNSServiceErrorType DNSServiceResolve(dnssd::DNSServiceRef* sdRef,
                                                 dnssd::DNSServiceFlags flags,
                                                 uint32_t interfaceIndex, const char* name,
                                                 const char* regtype, const char* domain,
                                                 dnssd::DNSServiceResolveReply callBack,
                                                 void* context) override;
    dnssd::DNSServiceErrorType DNSServiceProcessResult(dnssd::DNSServiceRef sdRef) override;
    int DNSServiceRefSockFD(dnssd::DNSServiceRef sdRef) override;
    void DNSServiceRefDeallocate(dnssd::DNSServiceRef sdRef) override;
    int TXTRecordContainsKey(uint16_t txtLen, const void* txtRecord, const char* key) override;
    const void* TXTRecordGetValuePtr(uint16_t txtLen, const void* txtRecord, const char* key,
                                     uint8_t* valueLen) override;

private:
    dnssd::DNSServiceRef NewReference(void* context);
    void Queue(dnssd::DNSServiceRef ref, std::function<void()> reply);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<dnssd::DNSServiceRef> live_;
    dnssd::DNSServiceRef browse_ = nullptr;
    dnssd::DNSServiceBrowseReply browseReply_ = nullptr;
    std::map<std::string, dnssd::DNSServiceRef> resolveOf_;
    std::map<dnssd::DNSServiceRef, dnssd::DNSServiceResolveReply> resolveReply_;
    std::vector<std::string> resolves_;
    std::vector<std::string> browses_;
    std::atomic<int> processing_{0};
};
