#pragma once

#include "ZRServiceDiscovery/BonjourRecord.h"
#include "ZRServiceDiscovery/BonjourService.h"
#include "platform/dnssd/DnssdApi.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class BonjourServiceBrowser;
class BonjourServiceResolver;

// Finds services over Bonjour: browses for a DNS-SD type, resolves each
// service that appears into address, port and TXT values, and keeps the
// resolved services sorted by name for its one listener.
//
// The caller's thread constructs, registers, starts and destroys it; the
// browse and every resolve run on threads of their own, and the listener
// is called on those, under the record lock. Nothing is reported to the
// caller: without a Bonjour service nothing is ever found.
class ServiceDiscovery {
public:
    // Over the system's Bonjour client library.
    ServiceDiscovery();
    // Over another binding, which must outlive this object.
    explicit ServiceDiscovery(dnssd::DnssdApi& api);
    // Ends and joins the browse and every resolve, then deletes the listener.
    ~ServiceDiscovery();
    ServiceDiscovery(const ServiceDiscovery&) = delete;
    ServiceDiscovery& operator=(const ServiceDiscovery&) = delete;

    // Takes the listener over (deleting an earlier one).
    void RegisterBonjourService(BonjourService* service);
    // Browses for the type; a second call replaces the running browse and
    // keeps the services found so far.
    void DiscoveryDevice(const std::string& serviceType);

    // Browse results: a service appeared (its resolve starts) or went.
    void AddBonjourServiceRecords(BonjourRecord record);
    void DeleteBonjourServiceRecords(BonjourRecord record);
    // A resolve result; a service already resolved is kept as it was.
    void GetBonjourServiceInformation(std::string name, std::string ip, int port, std::string id,
                                      std::string pv, std::string dv, std::string ps);

    // Valid for the listener during its call.
    const std::vector<BonjourRecord>& ResolvedRecords() const { return resolvedRecords; }
    const std::vector<BonjourRecord>& BrowsedRecords() const { return browsedRecords; }

private:
    void TellListenerLocked();

    dnssd::DnssdApi& api_;
    std::vector<BonjourRecord> resolvedRecords;  // sorted by name
    std::vector<BonjourRecord> browsedRecords;   // in the order they appeared
    std::unique_ptr<BonjourService> listener_;
    std::unique_ptr<BonjourServiceBrowser> browser_;
    // Every resolve stays owned until it has ended, so none outlives us.
    std::vector<std::unique_ptr<BonjourServiceResolver>> resolvers_;
    std::mutex recordLock_;
};
