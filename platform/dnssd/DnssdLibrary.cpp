/*
 * Forwards DNS-SD calls to a shared library opened with dlopen, so the program can start without
 * it. The constructor keeps the handle, which is null when opening fails. Each forwarding method
 * gets its function's address from Lookup, which resolves it once and remembers the result. If
 * that address is null, the method returns a fixed fallback value or does nothing.
 */
#include "platform/dnssd/DnssdLibrary.h"

#include <dlfcn.h>

namespace dnssd {

namespace {

// Indexed by the Function enum, so both must keep the same order; otherwise a function would be
// called through another one's signature.
const char* const kFunctionNames[] = {
    "DNSServiceBrowse",      "DNSServiceResolve",       "DNSServiceProcessResult",
    "DNSServiceRefSockFD",   "DNSServiceRefDeallocate", "TXTRecordContainsKey",
    "TXTRecordGetValuePtr",
};

// The library's own C signatures.
using BrowseFunction = DNSServiceErrorType (*)(DNSServiceRef*, DNSServiceFlags, uint32_t,
                                               const char*, const char*, DNSServiceBrowseReply,
                                               void*);
using ResolveFunction = DNSServiceErrorType (*)(DNSServiceRef*, DNSServiceFlags, uint32_t,
                                                const char*, const char*, const char*,
                                                DNSServiceResolveReply, void*);
using ProcessResultFunction = DNSServiceErrorType (*)(DNSServiceRef);
using RefSockFDFunction = int (*)(DNSServiceRef);
using RefDeallocateFunction = void (*)(DNSServiceRef);
using ContainsKeyFunction = int (*)(uint16_t, const void*, const char*);
using GetValuePtrFunction = const void* (*)(uint16_t, const void*, const char*, uint8_t*);

}  // namespace

// The local static is constructed once even if several threads make the first call together.
DnssdLibrary& DnssdLibrary::Default()
{
    static DnssdLibrary library(kDefaultFileName);
    return library;
}

// RTLD_NOW resolves the library's symbols at once, so an unmet dependency gives a null handle here
// and not a failure during a later call. RTLD_LOCAL keeps its symbols from being used to resolve
// other libraries.
DnssdLibrary::DnssdLibrary(const std::string& fileName)
    : handle_(dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL))
{
}

DnssdLibrary::~DnssdLibrary()
{
    if (handle_) {
        dlclose(handle_);
    }
}

// Pointer must be the signature that belongs to the enum value, since the cast checks nothing.
// call_once makes competing first callers wait until the address is stored, which lets it be read
// without a lock. A null result is kept as well and not looked up again.
template <typename Pointer>
Pointer DnssdLibrary::Lookup(Function function)
{
    std::call_once(lookedUp_[function], [&] {
        addresses_[function] = handle_ ? dlsym(handle_, kFunctionNames[function]) : nullptr;
    });
    return reinterpret_cast<Pointer>(addresses_[function]);
}

DNSServiceErrorType DnssdLibrary::DNSServiceBrowse(DNSServiceRef* sdRef, DNSServiceFlags flags,
                                                   uint32_t interfaceIndex, const char* regtype,
                                                   const char* domain,
                                                   DNSServiceBrowseReply callBack, void* context)
{
    auto call = Lookup<BrowseFunction>(Browse);
    return call ? call(sdRef, flags, interfaceIndex, regtype, domain, callBack, context)
                : kDNSServiceErr_ServiceNotRunning;
}

DNSServiceErrorType DnssdLibrary::DNSServiceResolve(DNSServiceRef* sdRef, DNSServiceFlags flags,
                                                    uint32_t interfaceIndex, const char* name,
                                                    const char* regtype, const char* domain,
                                                    DNSServiceResolveReply callBack,
                                                    void* context)
{
    auto call = Lookup<ResolveFunction>(Resolve);
    return call ? call(sdRef, flags, interfaceIndex, name, regtype, domain, callBack, context)
                : kDNSServiceErr_ServiceNotRunning;
}

DNSServiceErrorType DnssdLibrary::DNSServiceProcessResult(DNSServiceRef sdRef)
{
    // Tested before the lookup, so a null reference gets this error even when the library is
    // missing.
    if (!sdRef) {
        return kDNSServiceErr_BadReference;
    }
    auto call = Lookup<ProcessResultFunction>(ProcessResult);
    return call ? call(sdRef) : kDNSServiceErr_ServiceNotRunning;
}

int DnssdLibrary::DNSServiceRefSockFD(DNSServiceRef sdRef)
{
    auto call = Lookup<RefSockFDFunction>(RefSockFD);
    return call && sdRef ? call(sdRef) : -1;
}

void DnssdLibrary::DNSServiceRefDeallocate(DNSServiceRef sdRef)
{
    auto call = Lookup<RefDeallocateFunction>(RefDeallocate);
    // Makes releasing a null reference a no-op.
    if (call && sdRef) {
        call(sdRef);
    }
}

int DnssdLibrary::TXTRecordContainsKey(uint16_t txtLen, const void* txtRecord, const char* key)
{
    auto call = Lookup<ContainsKeyFunction>(ContainsKey);
    // Without the library a record looks as if it lacked the key.
    return call ? call(txtLen, txtRecord, key) : 0;
}

const void* DnssdLibrary::TXTRecordGetValuePtr(uint16_t txtLen, const void* txtRecord,
                                               const char* key, uint8_t* valueLen)
{
    auto call = Lookup<GetValuePtrFunction>(GetValuePtr);
    // The fallback leaves valueLen unwritten, so callers must check the pointer before they use
    // the length.
    return call ? call(txtLen, txtRecord, key, valueLen) : nullptr;
}

}  // namespace dnssd
