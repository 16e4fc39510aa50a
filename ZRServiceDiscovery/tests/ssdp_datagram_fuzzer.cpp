// Feeds datagrams from outside to the SSDP record table. An input holds
// one or more datagrams separated by a byte 0xff (which no text line of the
// search variant holds); each comes from one of a few senders in turn, and
// a datagram starting with 0xfe is followed by an aging cycle.
#include "ZRServiceDiscovery/SSDPRecordTable.h"
#include "ZRServiceDiscovery/SSDPDatagram.h"
#include "ZRServiceDiscovery/tests/SSDPTestDatagrams.h"

#include <glog/logging.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        FLAGS_minloglevel = 3;
        return true;
    }();
    (void)quiet;

    std::atomic<bool> paused{false};
    SSDPRecordTable table(ssdptest::kServiceType, paused);
    const std::string known = ssdptest::SearchAnswer(ssdptest::Announcement{});
    table.HandleDatagram(known.data(), known.size(), 1);

    const char* text = reinterpret_cast<const char*>(data);
    uint32_t sender = 0;
    while (size > 0) {
        const void* separator = std::memchr(text, 0xff, size);
        const std::size_t length =
            separator ? static_cast<const char*>(separator) - text : size;
        if (length <= SSDPDatagram::kMaxSize) {
            const uint64_t before = table.Generation();
            const bool changed = table.HandleDatagram(text, length, 1 + sender++ % 3);
            if (changed != (table.Generation() != before)) {
                __builtin_trap();
            }
            if (length > 0 && static_cast<unsigned char>(text[0]) == 0xfe) {
                table.Age();
            }
        }
        const std::size_t used = separator ? length + 1 : length;
        text += used;
        size -= used;
    }
    if (table.Snapshot().records.size() > SSDPRecordTable::kMaxRecords) {
        __builtin_trap();
    }
    return 0;
}
