#pragma once

#include <cstdint>

// The calls of the DNS-SD client interface that discovery makes, as one
// small interface: DnssdLibrary binds them to the system's Bonjour client
// library at run time, tests put a fake behind it. The types and values
// are those of the published DNS-SD programming interface.
namespace dnssd {

struct ServiceRecordHandle;  // opaque: made and freed by the library
using DNSServiceRef = ServiceRecordHandle*;
using DNSServiceFlags = uint32_t;
using DNSServiceErrorType = int32_t;

constexpr DNSServiceFlags kDNSServiceFlagsAdd = 0x2;
constexpr DNSServiceErrorType kDNSServiceErr_NoError = 0;
constexpr DNSServiceErrorType kDNSServiceErr_BadReference = -65541;
constexpr DNSServiceErrorType kDNSServiceErr_ServiceNotRunning = -65563;

// `regtype` and `replyDomain` come with their trailing dots ("_x._tcp.").
using DNSServiceBrowseReply = void (*)(DNSServiceRef sdRef, DNSServiceFlags flags,
                                       uint32_t interfaceIndex, DNSServiceErrorType errorCode,
                                       const char* serviceName, const char* regtype,
                                       const char* replyDomain, void* context);

// `fullname` is escaped ("Room\0321._x._tcp.local."); `port` is in network
// byte order.
using DNSServiceResolveReply = void (*)(DNSServiceRef sdRef, DNSServiceFlags flags,
                                        uint32_t interfaceIndex, DNSServiceErrorType errorCode,
                                        const char* fullname, const char* hosttarget,
                                        uint16_t port, uint16_t txtLen,
                                        const unsigned char* txtRecord, void* context);

class DnssdApi {
public:
    virtual ~DnssdApi() = default;

    // Replies are delivered by DNSServiceProcessResult, on the thread that
    // calls it, once the reference's socket is readable.
    virtual DNSServiceErrorType DNSServiceBrowse(DNSServiceRef* sdRef, DNSServiceFlags flags,
                                                 uint32_t interfaceIndex, const char* regtype,
                                                 const char* domain,
                                                 DNSServiceBrowseReply callBack,
                                                 void* context) = 0;
    virtual DNSServiceErrorType DNSServiceResolve(DNSServiceRef* sdRef, DNSServiceFlags flags,
                                                  uint32_t interfaceIndex, const char* name,
                                                  const char* regtype, const char* domain,
                                                  DNSServiceResolveReply callBack,
                                                  void* context) = 0;
    virtual DNSServiceErrorType DNSServiceProcessResult(DNSServiceRef sdRef) = 0;
    virtual int DNSServiceRefSockFD(DNSServiceRef sdRef) = 0;
    virtual void DNSServiceRefDeallocate(DNSServiceRef sdRef) = 0;
    virtual int TXTRecordContainsKey(uint16_t txtLen, const void* txtRecord,
                                     const char* key) = 0;
    virtual const void* TXTRecordGetValuePtr(uint16_t txtLen, const void* txtRecord,
                                             const char* key, uint8_t* valueLen) = 0;
};

}  // namespace dnssd
