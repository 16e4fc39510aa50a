#pragma once

#include "shared/SSDPRecord.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The aging list behind SSDP: one record per receiver id, in the order the
// receivers were first heard, read from search answers and alive and bye
// notices. It has no socket, so every datagram path can be driven directly.
//
// All methods may be called from any thread; the list and every counter are
// changed only under the table's lock. While the pause flag the table was
// given is set, nothing is added, aged or reported: a thread that was
// already past its own pause test when Pause came finds it here.
class SSDPRecordTable {
public:
    // A copy of the list, to hand to the listener. Generations grow with
    // every change of the list, so a copy overtaken by a newer change can
    // be recognised and left unreported.
    struct Change {
        std::vector<SSDPRecord> records;
        uint64_t generation = 0;
    };

    static constexpr int kInitialAliveCount = 2;
    // Extra answers in one cycle lengthen a record's life only up to this,
    // so a receiver that repeats itself cannot linger for minutes.
    static constexpr int kAliveCountCeiling = 4;
    // Well above any room's receivers; beyond it new ids are refused so a
    // flood of made-up ids cannot grow the list without end.
    static constexpr std::size_t kMaxRecords = 1024;

    SSDPRecordTable(std::string serviceType, const std::atomic<bool>& paused);

    // Each returns true when the list changed (a record came or went); a
    // copy for the listener is taken afterwards, once for many changes.
    // `source` is the IPv4 address (network order) the datagram came from.
    bool HandleDatagram(const char* data, std::size_t size, uint32_t source);

    bool SearchResponseMessage(std::vector<std::string> lines, uint32_t source);
    bool AliveMessage(std::vector<std::string> lines, uint32_t source);
    bool ByeMessage(std::vector<std::string> lines, uint32_t source);

    // One search cycle: every counter down by one; records reaching 0 leave.
    bool Age();
    // One search cycle in its order: the list ages first, then `search`
    // sends the search, so an answer to this cycle's search, however soon
    // it is handled, is never aged in the cycle it answers (a receiver that
    // answers every search keeps its count at 2). True when aging changed
    // the list.
    bool SearchCycle(const std::function<void()>& search);

    // Forgets every record; the change is not to be reported.
    void Clear();

    Change Snapshot() const;
    uint64_t Generation() const;

private:
    struct LinePositions {
        std::size_t serviceType, id, location, name, body;
    };
    struct Entry {
        SSDPRecord record;
        uint32_t source;  // where the datagram that made the record came from
    };

    bool Announce(const std::vector<std::string>& lines,
                                   const LinePositions& at, bool repeatRaisesCount,
                                   uint32_t source, const char* tag, const char* logText);
    bool MatchesServiceType(const std::vector<std::string>& lines, std::size_t at,
                            const char* tag) const;
    std::vector<Entry>::iterator Find(const std::string& id);

    const std::string serviceType_;
    const std::atomic<bool>& paused_;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    uint64_t generation_ = 0;
};
