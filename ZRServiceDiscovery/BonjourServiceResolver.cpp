/*
 * Resolves one browsed service and passes the result to a ServiceDiscovery. Resolve opens the
 * request and gives its reference to replies_, whose thread runs ResolveReply. That handler looks
 * up the host address, reads four TXT values, reports them all in one call and then asks its own
 * thread to end.
 */
#include "ZRServiceDiscovery/BonjourServiceResolver.h"

#include "ZRServiceDiscovery/BonjourRecord.h"
#include "ZRServiceDiscovery/DnssdFullName.h"
#include "ZRServiceDiscovery/ServiceDiscovery.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstring>

namespace {

// The host's first IPv4 address through the system's name lookup (a
// ".local" name resolves only where mDNS lookup is set up); empty when it
// does not resolve.
std::string FirstIPv4Address(const char* host)
{
    // Asking for AF_INET alone is what makes the sockaddr_in cast below valid; the socket type
    // keeps the lookup from repeating each address per protocol.
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (!host || getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) {
        return {};
    }
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
    freeaddrinfo(found);
    return text;
}

}  // namespace

BonjourServiceResolver::BonjourServiceResolver(dnssd::DnssdApi& api, ServiceDiscovery* discovery)
    : api_(api), discovery_(discovery), replies_(api)
{
}

BonjourServiceResolver::~BonjourServiceResolver()
{
    // Joining here waits for a reply in progress, including its host name lookup, before the
    // members it uses go away.
    replies_.Stop();
}

bool BonjourServiceResolver::Resolve(const BonjourRecord& record)
{
    dnssd::DNSServiceRef ref = nullptr;
    if (api_.DNSServiceResolve(&ref, 0, 0, record.name.c_str(), record.type.c_str(),
                               record.domain.c_str(), &BonjourServiceResolver::ResolveReply,
                               this) != dnssd::kDNSServiceErr_NoError) {
        return false;
    }
    // The reply thread owns the reference from here on and frees it even when it cannot start.
    return replies_.Start(ref);
}

bool BonjourServiceResolver::IsRunning() const
{
    return replies_.IsRunning();
}

std::string BonjourServiceResolver::TxtValue(uint16_t txtLen, const unsigned char* txtRecord,
                                             const char* key)
{
    if (!api_.TXTRecordContainsKey(txtLen, txtRecord, key)) {
        return {};
    }
    // The length is one byte, at most 255, so the 256-byte zeroed buffer keeps a terminator after
    // any value.
    uint8_t length = 0;
    const void* value = api_.TXTRecordGetValuePtr(txtLen, txtRecord, key, &length);
    if (!value) {
        return {};
    }
    // The value ends at its first zero byte, like the text it is read as.
    char buffer[256] = {};
    std::memcpy(buffer, value, length);
    return buffer;
}

void BonjourServiceResolver::ResolveReply(dnssd::DNSServiceRef, dnssd::DNSServiceFlags, uint32_t,
                                          dnssd::DNSServiceErrorType errorCode,
                                          const char* fullname, const char* hosttarget,
                                          uint16_t port, uint16_t txtLen,
                                          const unsigned char* txtRecord, void* context)
{
    if (errorCode != dnssd::kDNSServiceErr_NoError) {
        return;
    }
    auto* self = static_cast<BonjourServiceResolver*>(context);
    // The full name is unescaped so that it matches the browsed name. The port arrives in network
    // byte order: bytes 0x1F 0x90 become 8080.
    self->discovery_->GetBonjourServiceInformation(
        DnssdFullName::InstanceName(fullname ? fullname : ""), FirstIPv4Address(hosttarget),
        ntohs(port), self->TxtValue(txtLen, txtRecord, "id"),
        self->TxtValue(txtLen, txtRecord, "pv"), self->TxtValue(txtLen, txtRecord, "dv"),
        self->TxtValue(txtLen, txtRecord, "ps"));
    // Called from within the handler, so it can only set a flag; Stop here would make the thread
    // join itself.
    self->replies_.Finish();
}
