#pragma once

#include "platform/dnssd/DnssdApi.h"

#include <array>
#include <mutex>
#include <string>

namespace dnssd {

// The Bonjour client library loaded by file name at run time (Debian's
// avahi compatibility library by default). Each function is looked up on
// its first use. When the library or a function is missing the call does
// nothing and answers as a stopped Bonjour service would: an error, -1 for
// a socket, no TXT value.
class DnssdLibrary : public DnssdApi {
public:
    static constexpr const char* kDefaultFileName = "libdns_sd.so.1";

    // The one library of the process, loaded on first use and kept.
    static DnssdLibrary& Default();

    explicit DnssdLibrary(const std::string& fileName);
    ~DnssdLibrary() override;
    DnssdLibrary(const DnssdLibrary&) = delete;
    DnssdLibrary& operator=(const DnssdLibrary&) = delete;

    bool IsLoaded() const { return handle_ != nullptr; }

    DNSServiceErrorType DNSServiceBrowse(DNSServiceRef* sdRef, DNSServiceFlags flags,
                                         uint32_t interfaceIndex, const char* regtype,
                                         const char* domain, DNSServiceBrowseReply callBack,
                                         void* context) override;
    DNSServiceErrorType DNSServiceResolve(DNSServiceRef* sdRef, DNSServiceFlags flags,
                                          uint32_t interfaceIndex, const char* name,
                                          const char* regtype, const char* domain,
                                          DNSServiceResolveReply callBack,
                                          void* context) override;
    // A null reference is refused here: the library itself would crash on it.
    DNSServiceErrorType DNSServiceProcessResult(DNSServiceRef sdRef) override;
    int DNSServiceRefSockFD(DNSServiceRef sdRef) override;
    void DNSServiceRefDeallocate(DNSServiceRef sdRef) override;
    int TXTRecordContainsKey(uint16_t txtLen, const void* txtRecord, const char* key) override;
    const void* TXTRecordGetValuePtr(uint16_t txtLen, const void* txtRecord, const char* key,
                                     uint8_t* valueLen) override;

private:
    enum Function { Browse, Resolve, ProcessResult, RefSockFD, RefDeallocate, ContainsKey,
                    GetValuePtr, FunctionCount };

    template <typename Pointer>
    Pointer Lookup(Function function);

    void* handle_ = nullptr;
    std::array<std::once_flag, FunctionCount> lookedUp_;
    std::array<void*, FunctionCount> addresses_{};
};

}  // namespace dnssd
