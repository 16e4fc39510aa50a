// ServiceDiscovery over a fake Bonjour service that the test drives, and
// the run-time binding when the Bonjour library is absent. Runs in a
// private network namespace: host names are looked up for real.
#include "ZRServiceDiscovery/DnssdFullName.h"
#include "ZRServiceDiscovery/ServiceDiscovery.h"
#include "ZRServiceDiscovery/tests/FakeDnssd.h"
#include "ZRServiceDiscovery/tests/RecordingBonjourListener.h"
#include "platform/dnssd/DnssdLibrary.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;
using dnssd::kDNSServiceFlagsAdd;

const std::vector<std::string> kRoomTxt = {"id=abc", "pv=60", "dv=3", "ps=9f"};

std::vector<std::string> Names(const std::vector<BonjourRecord>& records)
{
    std::vector<std::string> names;
    for (const BonjourRecord& r : records) {
        names.push_back(r.name);
    }
    return names;
}

// A thread that has just been joined may still be counted for a moment, so
// only a rise in this count means anything.
int ThreadsOfThisProcess()
{
    // Each entry without a leading dot is one thread; the result is 0 if the directory can't be
    // opened.
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(tasks)) {
            count += entry->d_name[0] != '.';
        }
        closedir(tasks);
    }
    return count;
}

// Wires a discovery to a fake and a recording listener for each test. The member initializers run
// before the constructor's body, so `fake` and `calls` exist when the discovery is built.
class BonjourWithFake : public testing::Test {
protected:
    BonjourWithFake()
    {
        discovery = std::make_unique<ServiceDiscovery>(fake);
        discovery->RegisterBonjourService(new RecordingBonjourListener(calls));
    }

    void Browse() { discovery->DiscoveryDevice("_pqmcast._tcp"); }

    std::shared_ptr<BonjourCalls> calls = std::make_shared<BonjourCalls>();
    FakeDnssd fake;
    std::unique_ptr<ServiceDiscovery> discovery;  // destroyed before the fake
};

TEST_F(BonjourWithFake, ABrowsedServiceIsResolvedOnceAndListedWithItsValues)
{
    Browse();
    ASSERT_EQ(fake.Browses(), std::vector<std::string>{"_pqmcast._tcp"});
    fake.BrowseReply(kDNSServiceFlagsAdd, "Room 1");
    fake.BrowseReply(kDNSServiceFlagsAdd, "Room 1");
    // The full name carries its space as a backslash and three decimal digits: 032 is a space, and
    // the 1 after it belongs to the name. ResolveReply waits for the resolve first, so the answer
    // can't come too early.
    fake.ResolveReply("Room 1", "Room\\0321._pqmcast._tcp.local.", "localhost", 7000, kRoomTxt);
    ASSERT_TRUE(calls->WaitForCalls(1));

    const BonjourRecord r = calls->Calls().at(0).resolved.at(0);
    EXPECT_EQ(r.name, "Room 1");
    EXPECT_EQ(r.type, "_pqmcast._tcp.");
    EXPECT_EQ(r.domain, "local.");
    EXPECT_EQ(r.ip, "127.0.0.1");
    EXPECT_EQ(r.port, 7000);
    EXPECT_EQ(std::tie(r.id, r.pv, r.dv, r.ps), std::make_tuple("abc", "60", "3", "9f"));
    EXPECT_EQ(fake.Resolves(), std::vector<std::string>{"Room 1"}) << "one resolve for two adds";
    EXPECT_EQ(calls->Calls().size(), 1u) << "a browse add alone tells nobody";
}

TEST_F(BonjourWithFake, MissingValuesAndAnUnknownHostStillListTheService)
{
    Browse();
    fake.BrowseReply(kDNSServiceFlagsAdd, "Room 2");
    // Built in pieces because a literal turned into a std::string would end at its zero byte; the
    // result is eight bytes long.
    std::string cut = "ps=ab";
    cut += '\0';
    cut += "cd";
    // The .invalid top-level domain is reserved and never resolves, so the lookup fails and ip
    // stays empty, yet the service is reported.
    fake.ResolveReply("Room 2", "Room\\0322._pqmcast._tcp.local.", "no-such-host.invalid", 7001,
                      {"id=def", "dv", cut});
    ASSERT_TRUE(calls->WaitForCalls(1));
    const BonjourRecord r = calls->Calls().at(0).resolved.at(0);
    EXPECT_EQ(r.ip, "");
    EXPECT_EQ(r.id, "def");
    EXPECT_EQ(r.pv, "") << "no such key";
    EXPECT_EQ(r.dv, "") << "a key without a value";
    EXPECT_EQ(r.ps, "ab") << "the value ends at its zero byte";
}

// Feeds results straight to the discovery without a browse. The calls are read without waiting, so
// the test relies on the listener being told before GetBonjourServiceInformation returns.
TEST_F(BonjourWithFake, ResolvedServicesStandSortedAndARepeatKeepsTheFirst)
{
    for (const char* name : {"b", "a", "c"}) {
        discovery->GetBonjourServiceInformation(name, "192.0.2.1", 1, "first", "", "", "");
    }
    discovery->GetBonjourServiceInformation("b", "192.0.2.2", 2, "second", "", "", "");
    const auto all = calls->Calls();
    ASSERT_EQ(all.size(), 4u) << "the repeat tells the listener too";
    EXPECT_EQ(Names(all.back().resolved), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(all.back().resolved.at(1).id, "first");
    EXPECT_EQ(all.back().resolved.at(1).port, 1);
}

TEST_F(BonjourWithFake, ARemovedServiceLeavesBothLists)
{
    Browse();
    fake.BrowseReply(kDNSServiceFlagsAdd, "Room 1");
    fake.BrowseReply(kDNSServiceFlagsAdd, "Never resolved");
    fake.ResolveReply("Room 1", "Room\\0321._pqmcast._tcp.local.", "localhost", 7000, kRoomTxt);
    ASSERT_TRUE(calls->WaitForCalls(1));
    // The removal below must come after the resolve was asked for, so that it hits a service whose
    // resolve is still open.
    ASSERT_TRUE(fake.WaitForResolves(2));

    fake.BrowseReply(0, "Never resolved");
    ASSERT_TRUE(calls->WaitForCalls(2));
    EXPECT_EQ(Names(calls->Calls().at(1).browsed), std::vector<std::string>{"Room 1"});
    EXPECT_EQ(Names(calls->Calls().at(1).resolved), std::vector<std::string>{"Room 1"});

    fake.BrowseReply(0, "Room 1", dnssd::kDNSServiceErr_BadReference);  // ignored
    fake.BrowseReply(0, "Room 1");
    ASSERT_TRUE(calls->WaitForCalls(3));
    EXPECT_TRUE(calls->Calls().at(2).browsed.empty());
    EXPECT_TRUE(calls->Calls().at(2).resolved.empty());
    EXPECT_EQ(calls->Calls().size(), 3u);
}

TEST_F(BonjourWithFake, AnsweredResolvesFreeTheirReferences)
{
    Browse();
    for (const char* name : {"a", "b", "c"}) {
        fake.BrowseReply(kDNSServiceFlagsAdd, name);
        fake.ResolveReply(name, std::string(name) + "._pqmcast._tcp.local.", "localhost", 1, {});
    }
    ASSERT_TRUE(calls->WaitForCalls(3));
    // The listener may hear of the last service before its reference is freed, so poll for up to
    // 100 * 10 ms = 1 s.
    for (int i = 0; i < 100 && fake.LiveReferences() > 1; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(fake.LiveReferences(), 1u) << "only the browse";
}

TEST_F(BonjourWithFake, DestructionStopsEveryThreadBeforeTheListenerGoes)
{
    Browse();
    for (const char* name : {"a", "b", "c"}) {
        fake.BrowseReply(kDNSServiceFlagsAdd, name);  // resolves that never answer
    }
    ASSERT_TRUE(fake.WaitForResolves(3));
    int processingAtDelete = -1;
    // onDelete runs inside the listener's destructor, so this reads the count while the listener
    // is going. The -1 would remain if the callback never ran.
    calls->onDelete = [&] { processingAtDelete = fake.ThreadsProcessing(); };
    discovery.reset();
    EXPECT_TRUE(calls->listenerDeleted);
    EXPECT_EQ(processingAtDelete, 0);
    EXPECT_EQ(fake.LiveReferences(), 0u) << "browse and every resolve stopped and freed";
}

TEST_F(BonjourWithFake, ASecondBrowseReplacesTheFirstAndKeepsWhatWasFound)
{
    Browse();
    fake.BrowseReply(kDNSServiceFlagsAdd, "Room 1");
    fake.ResolveReply("Room 1", "Room\\0321._pqmcast._tcp.local.", "localhost", 7000, kRoomTxt);
    ASSERT_TRUE(calls->WaitForCalls(1));
    discovery->DiscoveryDevice("_other._tcp");
    EXPECT_EQ(fake.Browses(), (std::vector<std::string>{"_pqmcast._tcp", "_other._tcp"}));
    // Room 1 was found by the first browse, yet a removal after the restart still drops it. The
    // restart itself makes no call, so the removal is the second call, at index 1.
    fake.BrowseReply(0, "Room 1");
    ASSERT_TRUE(calls->WaitForCalls(2));
    EXPECT_TRUE(calls->Calls().at(1).resolved.empty());
}

// Covers two failures: the browse returns an error, or it succeeds but its reference has no socket
// to wait on. Neither may leave a thread or a reference behind.
TEST_F(BonjourWithFake, ABrowseThatCannotStartStartsNoThread)
{
    const int before = ThreadsOfThisProcess();
    fake.browseResult = -65537;
    Browse();
    fake.browseResult = dnssd::kDNSServiceErr_NoError;
    fake.withoutSocket = true;
    Browse();
    EXPECT_LE(ThreadsOfThisProcess(), before);
    EXPECT_EQ(fake.LiveReferences(), 0u) << "the reference without a socket is freed";
}

TEST(DnssdFullName, TheInstanceLabelIsUnescaped)
{
    // The name ends at the first unescaped dot, so in the fifth case the escaped dot and the first
    // _pqmcast belong to it. Escaped digits are decimal byte values: 195 and 169 are 0xc3 and
    // 0xa9. 999 doesn't fit in a byte, so only its backslash goes, as does one at the very end.
    // Without a dot the whole text is the name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Room\\0321._pqmcast._tcp.local.", "Room 1"},
        {"Dot\\.Name._pqmcast._tcp.local.", "Dot.Name"},
        {"Back\\\\slash._pqmcast._tcp.local.", "Back\\slash"},
        {"Caf\\195\\169._pqmcast._tcp.local.", "Caf\xc3\xa9"},
        {"x\\._pqmcast._pqmcast._tcp.local.", "x._pqmcast"},
        {"Not\\999three._x.", "Not999three"},
        {"No dots", "No dots"},
        {"Trailing\\", "Trailing"},
        {"", ""},
    };
    for (const auto& [full, name] : cases) {
        EXPECT_EQ(DnssdFullName::InstanceName(full), name) << full;
    }
}

TEST(DnssdLibrary, AnAbsentLibraryAnswersAsAStoppedService)
{
    dnssd::DnssdLibrary absent("libdns_sd-absent.so.1");
    EXPECT_FALSE(absent.IsLoaded());
    dnssd::DNSServiceRef ref = nullptr;
    EXPECT_EQ(absent.DNSServiceBrowse(&ref, 0, 0, "_pqmcast._tcp", nullptr, nullptr, nullptr),
              dnssd::kDNSServiceErr_ServiceNotRunning);
    EXPECT_EQ(absent.DNSServiceResolve(&ref, 0, 0, "n", "t", "d", nullptr, nullptr),
              dnssd::kDNSServiceErr_ServiceNotRunning);
    // Points at a local, not at a real reference, so it must not be followed. Being non-null, it
    // shows that the answers come from the library's absence and not from a null check.
    auto* someRef = reinterpret_cast<dnssd::DNSServiceRef>(&ref);
    EXPECT_EQ(absent.DNSServiceProcessResult(someRef), dnssd::kDNSServiceErr_ServiceNotRunning);
    EXPECT_EQ(absent.DNSServiceRefSockFD(someRef), -1);
    absent.DNSServiceRefDeallocate(someRef);
    const unsigned char txt[] = {4, 'p', 'v', '=', '6'};
    EXPECT_EQ(absent.TXTRecordContainsKey(sizeof txt, txt, "pv"), 0);
    uint8_t length = 7;
    EXPECT_EQ(absent.TXTRecordGetValuePtr(sizeof txt, txt, "pv", &length), nullptr);

    const int before = ThreadsOfThisProcess();
    auto calls = std::make_shared<BonjourCalls>();
    {
        // Threads are counted while the discovery lives, as one it had started could be gone after
        // the scope. The calls are read afterwards, so destruction is covered too.
        ServiceDiscovery discovery(absent);
        discovery.RegisterBonjourService(new RecordingBonjourListener(calls));
        discovery.DiscoveryDevice("_pqmcast._tcp");
        EXPECT_LE(ThreadsOfThisProcess(), before);
    }
    EXPECT_TRUE(calls->Calls().empty());
}

TEST(DnssdLibrary, TheSystemLibraryLoadsAndANullReferenceIsRefused)
{
    dnssd::DnssdLibrary& library = dnssd::DnssdLibrary::Default();
    EXPECT_TRUE(library.IsLoaded());
    EXPECT_EQ(library.DNSServiceProcessResult(nullptr), dnssd::kDNSServiceErr_BadReference);
    // Two strings: 5 bytes pv=60, then 2 bytes dv, a key with no equals sign. Such a key is
    // contained but has no value, hence 1 and then nullptr for dv.
    const unsigned char txt[] = {5, 'p', 'v', '=', '6', '0', 2, 'd', 'v'};
    EXPECT_EQ(library.TXTRecordContainsKey(sizeof txt, txt, "pv"), 1);
    uint8_t length = 0;
    const void* value = library.TXTRecordGetValuePtr(sizeof txt, txt, "pv", &length);
    ASSERT_NE(value, nullptr);
    // The value points into txt and has no terminating zero; the next byte is the length 2, so
    // `length` must bound the string.
    EXPECT_EQ(std::string(static_cast<const char*>(value), length), "60");
    EXPECT_EQ(library.TXTRecordContainsKey(sizeof txt, txt, "dv"), 1);
    EXPECT_EQ(library.TXTRecordGetValuePtr(sizeof txt, txt, "dv", &length), nullptr);
}

TEST(BonjourRecord, EqualityIsNameTypeAndDomain)
{
    // b is given only the three compared fields; the ip, port and other values that a adds don't
    // count.
    BonjourRecord a("Room 1", "_pqmcast._tcp.", "local.", "192.0.2.1", 7000, "x", "1", "2", "3");
    BonjourRecord b("Room 1", "_pqmcast._tcp.", "local.");
    EXPECT_TRUE(a == b);
    EXPECT_EQ(b.port, -1);
    b.domain = "local";
    EXPECT_FALSE(a == b);
    BonjourRecord copy = a;
    // Equality would not notice a lost ip or port, so the copied fields are compared one by one.
    EXPECT_EQ(std::tie(copy.ip, copy.port, copy.id, copy.pv, copy.dv, copy.ps),
              std::tie(a.ip, a.port, a.id, a.pv, a.dv, a.ps));
}

}  // namespace
