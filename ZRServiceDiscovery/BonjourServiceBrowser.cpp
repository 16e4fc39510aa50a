/*
 * Turns DNS-SD browse replies into add and delete calls on a ServiceDiscovery. Browse opens the
 * request and hands its reference to replies_, whose thread then runs BrowseReply with this object
 * as the context. Stop and the destructor join that thread, so no reply can reach a destroyed
 * browser.
 */
#include "ZRServiceDiscovery/BonjourServiceBrowser.h"

#include "ZRServiceDiscovery/BonjourRecord.h"
#include "ZRServiceDiscovery/ServiceDiscovery.h"

BonjourServiceBrowser::BonjourServiceBrowser(dnssd::DnssdApi& api, ServiceDiscovery* discovery)
    : api_(api), discovery_(discovery), replies_(api)
{
}

BonjourServiceBrowser::~BonjourServiceBrowser()
{
    Stop();
}

bool BonjourServiceBrowser::Browse(const std::string& serviceType)
{
    // The old browse ends first, so when the new request fails, none is running.
    replies_.Stop();
    dnssd::DNSServiceRef ref = nullptr;
    if (api_.DNSServiceBrowse(&ref, 0, 0, serviceType.c_str(), nullptr,
                              &BonjourServiceBrowser::BrowseReply, this) !=
        dnssd::kDNSServiceErr_NoError) {
        return false;
    }
    return replies_.Start(ref);
}

void BonjourServiceBrowser::Stop()
{
    replies_.Stop();
}

void BonjourServiceBrowser::BrowseReply(dnssd::DNSServiceRef, dnssd::DNSServiceFlags flags,
                                        uint32_t, dnssd::DNSServiceErrorType errorCode,
                                        const char* serviceName, const char* regtype,
                                        const char* replyDomain, void* context)
{
    if (errorCode != dnssd::kDNSServiceErr_NoError) {
        return;
    }
    auto* self = static_cast<BonjourServiceBrowser*>(context);
    BonjourRecord record(serviceName, regtype, replyDomain);
    // A reply without the Add flag means the service went away; name, type and domain are enough
    // to match its record.
    if (flags & dnssd::kDNSServiceFlagsAdd) {
        self->discovery_->AddBonjourServiceRecords(std::move(record));
    } else {
        self->discovery_->DeleteBonjourServiceRecords(std::move(record));
    }
}
