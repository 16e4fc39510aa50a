/*
 * Checks the parsing of SSDP datagrams and the list of receivers built from them, by direct calls
 * with no sockets or threads. Text goes through HandleDatagram, which says whether the list
 * changed, and the tests then read the list back through Snapshot. Search answers raise a
 * receiver's alive counter and aging lowers it, so the order of Receive and Age calls in a test
 * decides who is still listed. Generation counts changes and shows when one step made a single
 * change or none.
 */
#include "ZRServiceDiscovery/SSDPDatagram.h"
#include "ZRServiceDiscovery/SSDPRecordTable.h"
#include "ZRServiceDiscovery/tests/SSDPTestDatagrams.h"
#include "shared/SSDPRecord.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace {

using ssdptest::Announcement;
using Kind = SSDPDatagram::Kind;

uint32_t Address(const char* text)
{
    // inet_addr gives the address in network byte order, the form these tests pass as a datagram's
    // source.
    return inet_addr(text);
}

const uint32_t kReceiverAddress = Address("192.0.2.10");

// A record table together with the pause flag it watches. Datagrams come from kReceiverAddress
// unless a test names another source, which matters for byes: only the announcing address may end
// a receiver.
class Table {
public:
    bool Receive(const std::string& datagram, uint32_t source = kReceiverAddress)
    {
        return table.HandleDatagram(datagram.data(), datagram.size(), source);
    }

    std::vector<SSDPRecord> Records() const { return table.Snapshot().records; }

    // Must stay declared before the table: the table is built with this flag and sees later
    // changes to it, so the flag has to be constructed first and destroyed last.
    std::atomic<bool> paused{false};
    SSDPRecordTable table{ssdptest::kServiceType, paused};
};

// Gives receivers that differ only in id and name, so "a" is listed as "Room a"; other fields keep
// the Announcement defaults.
Announcement Receiver(const std::string& id)
{
    Announcement a;
    a.id = id;
    a.name = "Room " + id;
    return a;
}

TEST(SSDPDatagram, LinesAreTheNonEmptyRunsUpToTheFirstZeroByte)
{
    // The length 20 is given because the text has a zero byte inside, and a plain C string would
    // end there. The D after that byte must not appear as a line.
    const std::string text("A 1\r\n\r\nB\n\rC 3 4\r\0D\r\n", 20);
    EXPECT_EQ(SSDPDatagram::SplitLines(text.data(), text.size()),
              (std::vector<std::string>{"A 1", "B", "C 3 4"}));
    EXPECT_TRUE(SSDPDatagram::SplitLines("", 0).empty());
    EXPECT_EQ(SSDPDatagram::LineValue("NAME: Room 1"), "Room 1");
    // The colon here has no space after it, so the line comes back whole; a bare JSON body
    // survives this way.
    EXPECT_EQ(SSDPDatagram::LineValue("{\"pv\":\"60\"}"), "{\"pv\":\"60\"}");
    EXPECT_EQ(SSDPDatagram::LineValue("X: "), "");
}

TEST(SSDPDatagram, KindIsChosenByTheFirstAndThirdLine)
{
    // M-SEARCH wins even in a line that also says 200 OK. Matching is case-sensitive: "http/1.1
    // 200 ok" is no search response, and a third line "location: x" makes a bye where "LOCATION:
    // x" makes an alive. Two lines are too few to tell those apart.
    const std::vector<std::pair<std::vector<std::string>, Kind>> cases = {
        {{}, Kind::Unreadable},
        {{"M-SEARCH * HTTP/1.1"}, Kind::Search},
        {{"HTTP/1.1 200 OK M-SEARCH"}, Kind::Search},
        {{"HTTP/1.1 200 OK"}, Kind::SearchResponse},
        {{"http/1.1 200 ok", "b", "LOCATION: x"}, Kind::Alive},
        {{"NOTIFY * HTTP/1.1", "HOST: h"}, Kind::Unreadable},
        {{"NOTIFY * HTTP/1.1", "HOST: h", "location: x"}, Kind::Bye},
    };
    for (const auto& [lines, kind] : cases) {
        EXPECT_EQ(SSDPDatagram::Classify(lines), kind) << testing::PrintToString(lines);
    }
}

TEST(SSDPRecordTable, RepeatedAnswersRaiseTheCounterUpToTheCeilingWithoutAChange)
{
    Table t;
    ASSERT_TRUE(t.Receive(ssdptest::SearchAnswer(Receiver("a"))));
    EXPECT_EQ(t.Records().at(0).aliveCount, SSDPRecordTable::kInitialAliveCount);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(t.Receive(ssdptest::SearchAnswer(Receiver("a"))));
    }
    EXPECT_EQ(t.Records().at(0).aliveCount, SSDPRecordTable::kAliveCountCeiling);

    // Five lines (no name, no body) still refresh a known receiver.
    t.table.Age();
    // The preceding Age took the counter one below the ceiling, so a refresh shows as a return to
    // it. The last three characters are the id "a" and its line end; the next case swaps them for
    // id "b".
    const std::string fiveLines = "HTTP/1.1 200 OK\r\nX\r\nLOCATION: 1.2.3.4:1\r\nST: " +
                                  std::string(ssdptest::kServiceType) + "\r\nUSN: a\r\n";
    EXPECT_FALSE(t.Receive(fiveLines));
    EXPECT_EQ(t.Records().at(0).aliveCount, SSDPRecordTable::kAliveCountCeiling);
    // ... but do not make a new one.
    EXPECT_FALSE(t.Receive(fiveLines.substr(0, fiveLines.size() - 3) + "b\r\n"));
    EXPECT_EQ(t.Records().size(), 1u);
}

TEST(SSDPRecordTable, NoticesChangeOnlyWhatTheyMayChange)
{
    Table t;
    Announcement a = Receiver("a");
    ASSERT_TRUE(t.Receive(ssdptest::AliveNotice(a)));

    a.name = "Renamed";
    EXPECT_FALSE(t.Receive(ssdptest::AliveNotice(a))) << "alive for a known id";
    EXPECT_FALSE(t.Receive(ssdptest::SearchAnswer(a))) << "answer for a known id";
    EXPECT_EQ(t.Records().at(0).name, "Room a");
    EXPECT_EQ(t.Records().at(0).aliveCount, SSDPRecordTable::kInitialAliveCount + 1)
        << "only the search answer raised the counter";

    EXPECT_FALSE(t.Receive(ssdptest::ByeNotice("unknown")));
    EXPECT_FALSE(t.Receive(ssdptest::ByeNotice("a", "_pqmcast._tcp.")));
    EXPECT_FALSE(t.Receive(ssdptest::ByeNotice("a"), Address("192.0.2.66")))
        << "a bye from an address that did not announce the receiver";
    ASSERT_EQ(t.Records().size(), 1u);

    // A bye from the announcing address removes the record at once, though its counter stands one
    // above the initial value.
    EXPECT_TRUE(t.Receive(ssdptest::ByeNotice("a")));
    EXPECT_TRUE(t.Records().empty());
}

TEST(SSDPRecordTable, AnnouncementsThatCannotBeListedAreIgnored)
{
    struct Case {
        const char* what;
        std::string datagram;
    };
    // Builds a search answer from the default announcement with one thing changed, so that change
    // alone is the reason for the refusal.
    auto with = [](auto change) {
        Announcement a;
        change(a);
        return ssdptest::SearchAnswer(a);
    };
    // Lines are read by position: the body is the seventh line of an answer but the eighth of an
    // alive notice, so the two cases without a body stop at six and seven lines. The zero bytes
    // give no lines at all.
    const std::vector<Case> cases = {
        {"service type in capitals", with([](Announcement& a) { a.serviceType = "_PQMCAST._tcp"; })},
        {"service type with a trailing dot", with([](Announcement& a) { a.serviceType += "."; })},
        {"location not an IPv4 address", with([](Announcement& a) { a.location = "receiver:7000"; })},
        {"port beyond 65535", with([](Announcement& a) { a.location = "192.0.2.10:65536"; })},
        {"negative port", with([](Announcement& a) { a.location = "192.0.2.10:-5"; })},
        {"port beyond the int range",
         with([](Announcement& a) { a.location = "192.0.2.10:99999999999999999999"; })},
        {"no body line", "HTTP/1.1 200 OK\r\nX\r\nLOCATION: 192.0.2.10:7000\r\nST: _pqmcast._tcp\r\n"
                         "USN: a\r\nNAME: n\r\n"},
        {"alive without a body line", "NOTIFY * HTTP/1.1\r\nH\r\nLOCATION: 192.0.2.10:7000\r\nN\r\n"
                                      "NT: _pqmcast._tcp\r\nUSN: a\r\nNAME: n\r\n"},
        {"bye without an id", "NOTIFY * HTTP/1.1\r\nH\r\nNTS: ssdp:byebye\r\nNT: _pqmcast._tcp\r\n"},
        {"our own search", "M-SEARCH * HTTP/1.1\r\nHOST: x\r\nMAN: m\r\nST: _pqmcast._tcp\r\n"
                           "USN: a\r\nNAME: n\r\nBODY: {}\r\n"},
        {"only zero bytes", std::string(512, '\0')},
    };
    for (const Case& c : cases) {
        // A new table for each case, so that no record or counter carries over.
        Table t;
        EXPECT_FALSE(t.Receive(c.datagram)) << c.what;
        EXPECT_TRUE(t.Records().empty()) << c.what;
    }
}

TEST(SSDPRecordTable, EmptyLinesDoNotShiftPositions)
{
    Table t;
    // If empty lines counted, LOCATION would be fifth instead of third and the answer could not be
    // read.
    const std::string answer = "HTTP/1.1 200 OK\r\n\r\n\nCACHE\r\nLOCATION: 192.0.2.10:7000\r\n\r\n"
                               "ST: _pqmcast._tcp\r\nUSN: a\r\n\n\nNAME: Room\r\nBODY: {}\r\n";
    ASSERT_TRUE(t.Receive(answer));
    EXPECT_EQ(t.Records().at(0).name, "Room");
}

TEST(SSDPRecordTable, ReceiversSilentInTheSameCycleLeaveInOneChange)
{
    Table t;
    t.Receive(ssdptest::SearchAnswer(Receiver("a")));
    t.Receive(ssdptest::SearchAnswer(Receiver("b")));
    t.Receive(ssdptest::SearchAnswer(Receiver("c")));
    t.Receive(ssdptest::SearchAnswer(Receiver("b")));  // b answered twice

    // The first aging lowers a and c from the initial count without dropping them; the second
    // drops both, while b has one cycle left from its extra answer.
    EXPECT_FALSE(t.table.Age());
    const uint64_t before = t.table.Generation();
    ASSERT_TRUE(t.table.Age());
    EXPECT_EQ(t.table.Generation(), before + 1) << "one change for both";
    ASSERT_EQ(t.Records().size(), 1u);
    EXPECT_EQ(t.Records()[0].id, "b");
    EXPECT_TRUE(t.table.Age());
    // The table is empty by now, so aging has nothing to change.
    EXPECT_FALSE(t.table.Age());
}

TEST(SSDPRecordTable, AReceiverThatAnswersEverySearchAtOnceNeverLeaves)
{
    // The answer is handled while the cycle's search goes out, as fast as
    // a receiver can be: sooner than the aging of that cycle could come
    // if it came after the search.
    Table t;
    const std::string answer = ssdptest::SearchAnswer(Receiver("a"));
    const uint64_t start = t.table.Generation();
    for (int cycle = 0; cycle < 6; ++cycle) {
        // SearchCycle ages first and then runs the callback, and its result covers only the aging:
        // cycle 0 adds the record and still returns false. The callback enters the table again, so
        // SearchCycle must not hold a lock that HandleDatagram needs while it runs.
        EXPECT_FALSE(t.table.SearchCycle([&] { t.Receive(answer); })) << "cycle " << cycle;
        ASSERT_EQ(t.Records().size(), 1u) << "cycle " << cycle;
        // Each later cycle takes one off and the answer puts it back. With aging after the search,
        // the count would already be one lower here in cycle 0.
        EXPECT_EQ(t.Records()[0].aliveCount, SSDPRecordTable::kInitialAliveCount) << "cycle " << cycle;
    }
    EXPECT_EQ(t.table.Generation(), start + 1) << "listed once, never dropped";
    // Silent from now on: gone after two cycles.
    EXPECT_FALSE(t.table.SearchCycle([] {}));
    EXPECT_TRUE(t.table.SearchCycle([] {}));
    EXPECT_TRUE(t.Records().empty());
}

TEST(SSDPRecordTable, TheListIsBounded)
{
    Table t;
    for (std::size_t i = 0; i < SSDPRecordTable::kMaxRecords + 10; ++i) {
        t.Receive(ssdptest::AliveNotice(Receiver(std::to_string(i))));
    }
    EXPECT_EQ(t.Records().size(), SSDPRecordTable::kMaxRecords);
    // Id "0" is still listed, so a full table refuses newcomers rather than dropping older
    // records. Its bye frees the place that "new" then takes.
    EXPECT_TRUE(t.Receive(ssdptest::ByeNotice("0")));
    EXPECT_TRUE(t.Receive(ssdptest::AliveNotice(Receiver("new"))));
}

TEST(SSDPRecordTable, WhilePausedNothingIsAddedAgedOrReported)
{
    Table t;
    t.Receive(ssdptest::SearchAnswer(Receiver("a")));
    t.paused = true;
    EXPECT_FALSE(t.Receive(ssdptest::SearchAnswer(Receiver("b"))));
    // Two agings would drop a record at its initial count if the table were not paused.
    EXPECT_FALSE(t.table.Age());
    EXPECT_FALSE(t.table.Age());
    EXPECT_FALSE(t.Receive(ssdptest::ByeNotice("a")));
    const uint64_t before = t.table.Generation();
    // Clear works during a pause, unlike the calls above.
    t.table.Clear();
    EXPECT_TRUE(t.Records().empty());
    EXPECT_GT(t.table.Generation(), before) << "a list copied before the clear is stale";
}

TEST(SSDPRecord, CopiesKeepEveryFieldAndEqualityIsById)
{
    SSDPRecord r("Room 1", "192.0.2.10", 7000, "id-1", "60", "3", "9f");
    // The constructor takes no alive count, so it is set separately for the copy to carry.
    r.aliveCount = 3;
    SSDPRecord copy = r;
    // Lists the fields one by one; a field added to SSDPRecord is checked only if it is added to
    // both sides.
    EXPECT_EQ(std::tie(copy.name, copy.ip, copy.port, copy.id, copy.pv, copy.dv, copy.ps,
                       copy.aliveCount),
              std::tie(r.name, r.ip, r.port, r.id, r.pv, r.dv, r.ps, r.aliveCount));
    SSDPRecord& self = copy;
    // Self-assignment through a reference must leave the strings intact.
    copy = self;
    EXPECT_EQ(copy.name, "Room 1");

    SSDPRecord other("Other", "1.2.3.4", 1, "id-1", "", "", "");
    EXPECT_TRUE(other == r);
    other.id = "id-2";
    EXPECT_FALSE(other == r);

    const SSDPRecord named("Only a name");
    // -1 marks a port that was not given, distinct from the 0 that an empty port in a location
    // yields.
    EXPECT_EQ(named.port, -1);
    EXPECT_TRUE(named.ip.empty() && named.id.empty() && named.ps.empty());
}

}  // namespace
