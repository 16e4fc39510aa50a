#pragma once

#include "shared/SSDPRecord.h"

#include <vector>

// The one listener of an SSDP object. It is called on one of the search's
// own threads, one call at a time, with a copy of the whole current list
// after each change; the copy is valid only during the call and the
// listener may reorder it. SSDP holds the listener by plain pointer and
// never deletes it.
class SSDPService {
public:
    virtual ~SSDPService() = default;
    virtual void UpdateSSDPServiceRecords(std::vector<SSDPRecord>& records) = 0;
};
