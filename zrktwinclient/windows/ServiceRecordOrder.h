#pragma once

#include "shared/SSDPRecord.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The order of the receiver list: receivers linked before first, the most
// recent link first; then those never linked; by name (byte order) among
// equals.
namespace ServiceRecordOrder {

// A record with its last-link time text ("" when never linked).
using Entry = std::pair<SSDPRecord, std::string>;

// Seconds since 1970 of a "month/day/year hour:minute" text in local
// time; -1 for a text that gives no date from 1970 on (an empty one too).
long long LastLinkSeconds(const std::string& text);

// Sorts `records` by name in place and returns the entries in list order;
// `lastLinkTime` gives a receiver's time text by its id.
std::vector<Entry> Sort(std::vector<SSDPRecord>& records,
                        const std::function<std::string(const std::string& id)>& lastLinkTime);

}  // namespace ServiceRecordOrder
