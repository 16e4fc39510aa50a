#include "ZRServiceDiscovery/ServiceDiscovery.h"

#include "ZRServiceDiscovery/BonjourServiceBrowser.h"
#include "ZRServiceDiscovery/BonjourServiceResolver.h"
#include "platform/dnssd/DnssdLibrary.h"

#include <algorithm>
#include <utility>

namespace {

// The Bonjour client library is loaded with this library, as its users
// expect, even when they never browse.
const bool kBonjourLibraryLoaded = (dnssd::DnssdLibrary::Default(), true);

}  // namespace

ServiceDiscovery::ServiceDiscovery() : ServiceDiscovery(dnssd::DnssdLibrary::Default()) {}

ServiceDiscovery::ServiceDiscovery(dnssd::DnssdApi& api) : api_(api)
{
    (void)kBonjourLibraryLoaded;
}

ServiceDiscovery::~ServiceDiscovery()
{
    // No lock is held while the threads are joined: a reply handler may be
    // waiting for the record lock. Once the browse has ended no resolver is
    // added any more.
    browser_.reset();
    std::vector<std::unique_ptr<BonjourServiceResolver>> resolvers;
    {
        std::lock_guard<std::mutex> lock(recordLock_);
        resolvers.swap(resolvers_);
    }
    resolvers.clear();
    listener_.reset();
}

void ServiceDiscovery::RegisterBonjourService(BonjourService* service)
{
    std::lock_guard<std::mutex> lock(recordLock_);
    listener_.reset(service);
}

void ServiceDiscovery::DiscoveryDevice(const std::string& serviceType)
{
    if (!browser_) {
        browser_ = std::make_unique<BonjourServiceBrowser>(api_, this);
    }
    browser_->Browse(serviceType);
}

void ServiceDiscovery::AddBonjourServiceRecords(BonjourRecord record)
{
    {
        std::lock_guard<std::mutex> lock(recordLock_);
        if (std::find(browsedRecords.begin(), browsedRecords.end(), record) !=
            browsedRecords.end()) {
            return;
        }
        browsedRecords.push_back(record);
        // Resolves that have answered have ended their threads: free them.
        resolvers_.erase(std::remove_if(resolvers_.begin(), resolvers_.end(),
                                        [](const std::unique_ptr<BonjourServiceResolver>& r) {
                                            return !r->IsRunning();
                                        }),
                         resolvers_.end());
    }
    // Started without the record lock: the Bonjour library takes a lock of
    // its own here that it also holds while a reply handler runs, and the
    // handlers take the record lock. Only the browse thread adds resolvers,
    // and the destructor joins it before it frees them.
    auto resolver = std::make_unique<BonjourServiceResolver>(api_, this);
    if (resolver->Resolve(record)) {
        std::lock_guard<std::mutex> lock(recordLock_);
        resolvers_.push_back(std::move(resolver));
    }
}

void ServiceDiscovery::DeleteBonjourServiceRecords(BonjourRecord record)
{
    std::lock_guard<std::mutex> lock(recordLock_);
    for (auto* list : {&browsedRecords, &resolvedRecords}) {
        auto found = std::find(list->begin(), list->end(), record);
        if (found != list->end()) {
            list->erase(found);
        }
    }
    TellListenerLocked();
}

void ServiceDiscovery::GetBonjourServiceInformation(std::string name, std::string ip, int port,
                                                    std::string id, std::string pv,
                                                    std::string dv, std::string ps)
{
    BonjourRecord record(name, "_pqmcast._tcp.", "local.", ip, port, id, pv, dv, ps);
    std::lock_guard<std::mutex> lock(recordLock_);
    if (std::find(resolvedRecords.begin(), resolvedRecords.end(), record) ==
        resolvedRecords.end()) {
        auto after = std::upper_bound(
            resolvedRecords.begin(), resolvedRecords.end(), record,
            [](const BonjourRecord& a, const BonjourRecord& b) { return a.name < b.name; });
        resolvedRecords.insert(after, std::move(record));
    }
    TellListenerLocked();
}

void ServiceDiscovery::TellListenerLocked()
{
    if (listener_) {
        listener_->UpdateBonjourServiceRecords(this);
    }
}
