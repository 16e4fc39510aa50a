#pragma once

class ServiceDiscovery;

// The one listener of a ServiceDiscovery, which owns and deletes it. It is
// called on a browse or resolve thread while the discovery's record lock is
// held: it may read discovery->ResolvedRecords() but must not call back
// into that ServiceDiscovery.
class BonjourService {
public:
    virtual ~BonjourService() = default;
    virtual void UpdateBonjourServiceRecords(ServiceDiscovery* discovery) = 0;
};
