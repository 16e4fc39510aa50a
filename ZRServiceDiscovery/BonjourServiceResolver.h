#pragma once

#include "ZRServiceDiscovery/DnssdReplyThread.h"
#include "platform/dnssd/DnssdApi.h"

class BonjourRecord;
class ServiceDiscovery;

// One DNS-SD resolve: turns one browsed service into its host address,
// port and TXT values, hands them to its ServiceDiscovery from its own
// reply thread, and ends after that one answer.
class BonjourServiceResolver {
public:
    BonjourServiceResolver(dnssd::DnssdApi& api, ServiceDiscovery* discovery);
    // Ends the resolve if it is still waiting and joins its thread.
    ~BonjourServiceResolver();
    BonjourServiceResolver(const BonjourServiceResolver&) = delete;
    BonjourServiceResolver& operator=(const BonjourServiceResolver&) = delete;

    // False when the Bonjour service cannot resolve.
    bool Resolve(const BonjourRecord& record);
    // False once the answer has been handled (or the resolve failed).
    bool IsRunning() const;

private:
    static void ResolveReply(dnssd::DNSServiceRef ref, dnssd::DNSServiceFlags flags,
                             uint32_t interfaceIndex, dnssd::DNSServiceErrorType errorCode,
                             const char* fullname, const char* hosttarget, uint16_t port,
                             uint16_t txtLen, const unsigned char* txtRecord, void* context);
    std::string TxtValue(uint16_t txtLen, const unsigned char* txtRecord, const char* key);

    dnssd::DnssdApi& api_;
    ServiceDiscovery* const discovery_;
    DnssdReplyThread replies_;
};
