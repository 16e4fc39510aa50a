#pragma once

#include "ZRServiceDiscovery/DnssdReplyThread.h"
#include "platform/dnssd/DnssdApi.h"

#include <string>

class ServiceDiscovery;

// One DNS-SD browse: reports each service that appears or goes to its
// ServiceDiscovery, from its own reply thread.
class BonjourServiceBrowser {
public:
    BonjourServiceBrowser(dnssd::DnssdApi& api, ServiceDiscovery* discovery);
    // Ends the browse and joins its thread.
    ~BonjourServiceBrowser();
    BonjourServiceBrowser(const BonjourServiceBrowser&) = delete;
    BonjourServiceBrowser& operator=(const BonjourServiceBrowser&) = delete;

    // Starts browsing for the type in the default domains, replacing a
    // browse already running. False when the Bonjour service cannot browse.
    bool Browse(const std::string& serviceType);
    void Stop();

private:
    static void BrowseReply(dnssd::DNSServiceRef ref, dnssd::DNSServiceFlags flags,
                            uint32_t interfaceIndex, dnssd::DNSServiceErrorType errorCode,
                            const char* serviceName, const char* regtype,
                            const char* replyDomain, void* context);

    dnssd::DnssdApi& api_;
    ServiceDiscovery* const discovery_;
    DnssdReplyThread replies_;
};
