// SSDP against a receiver peer in another process, inside the private
// network namespace the test runs in (loopback with a multicast route).
#include "ZRServiceDiscovery/SSDP.h"
#include "ZRServiceDiscovery/tests/RecordingListener.h"
#include "ZRServiceDiscovery/tests/SSDPPeer.h"
#include "ZRServiceDiscovery/tests/SSDPTestDatagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;
using ssdptest::Announcement;
using Clock = std::chrono::steady_clock;

bool Lists(const std::vector<SSDPRecord>& records, const std::string& id)
{
    return std::any_of(records.begin(), records.end(),
                       [&](const SSDPRecord& r) { return r.id == id; });
}

class SSDPWithPeer : public testing::Test {
protected:
    void StartSearching(std::chrono::milliseconds interval)
    {
        interval_ = interval;
        ssdp = std::make_unique<SSDP>("239.255.255.150", "1990", ssdptest::kServiceType, interval);
        ssdp->RegisterSSDPService(&listener);
        ssdp->JoinMulticast("239.255.255.150", "127.0.0.1");
        ssdp->Start();
    }

    // Announces a fresh receiver and waits for its call: the receive thread
    // handles datagrams in order, so everything sent before it has been
    // handled, and any call it caused came first.
    void Fence()
    {
        Announcement fence;
        fence.id = "fence-" + std::to_string(++fences_);
        peer.Send({ssdptest::AliveNotice(fence)});
        ASSERT_TRUE(listener.WaitForList(
            [&](const std::vector<SSDPRecord>& records) { return Lists(records, fence.id); }))
            << "no call for " << fence.id;
        ASSERT_TRUE(Lists(listener.Calls().back().records, fence.id));
    }

    // Searches the peer heard up to half a cycle after `at`; waits until
    // it has reported one heard later, so none in between is still on its way.
    std::size_t SearchesHeardBy(Clock::time_point at) const
    {
        auto searches = peer.Searches();
        while (searches.empty() || searches.back().heardAt < at + interval_ / 2) {
            if (!peer.WaitForSearches(searches.size() + 1, 10 * interval_)) {
                ADD_FAILURE() << "the search stopped";
                break;
            }
            searches = peer.Searches();
        }
        return std::count_if(searches.begin(), searches.end(), [&](const SSDPPeer::Search& s) {
            return s.heardAt < at + interval_ / 2;
        });
    }

    SSDPPeer peer;
    RecordingListener listener;
    std::unique_ptr<SSDP> ssdp;  // destroyed before the peer and the listener
    std::chrono::milliseconds interval_{0};
    int fences_ = 0;
};

struct AnswerCase {
    const char* what;
    std::string location;
    std::string body;
    std::string ip;
    int port;
    std::string pv, dv, ps;
};

class AnswerValues : public SSDPWithPeer, public testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerValues, AnAnswerGivesOneCallWithTheRecordsSevenValues)
{
    const AnswerCase& c = GetParam();
    Announcement a;
    a.location = c.location;
    a.body = c.body;
    peer.Answer({ssdptest::SearchAnswer(a)});
    // Cycles long enough that a starved sanitizer run does not age the
    // record out between two answers (which would be two more calls).
    StartSearching(600ms);

    ASSERT_TRUE(listener.WaitForCalls(1));
    const SSDPRecord r = listener.Calls().at(0).records.at(0);
    EXPECT_EQ(r.name, "Room 1");
    EXPECT_EQ(r.ip, c.ip);
    EXPECT_EQ(r.port, c.port);
    EXPECT_EQ(r.id, "receiver-1");
    EXPECT_EQ(r.pv, c.pv);
    EXPECT_EQ(r.dv, c.dv);
    EXPECT_EQ(r.ps, c.ps);

    // Later answers to later searches only keep the record alive.
    const std::size_t heard = peer.Searches().size();
    ASSERT_TRUE(peer.WaitForSearches(heard + 3, 10s));
    Fence();
    EXPECT_EQ(listener.CallCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    LocationAndBody, AnswerValues,
    testing::Values(
        AnswerCase{"plain", "192.0.2.10:7000", R"({"pv":"60","dv":"3","ps":"9f2c"})",
                   "192.0.2.10", 7000, "60", "3", "9f2c"},
        AnswerCase{"no colon", "192.0.2.10", R"({"pv":"60"})", "192.0.2.10", 192, "60", "", ""},
        AnswerCase{"letters after the port", "192.0.2.10:7000abc", "{}", "192.0.2.10", 7000,
                   "", "", ""},
        AnswerCase{"empty port", "192.0.2.10:", "{}", "192.0.2.10", 0, "", "", ""},
        AnswerCase{"not JSON", "192.0.2.10:7000", "pv=60", "192.0.2.10", 7000, "", "", ""},
        AnswerCase{"a JSON array", "192.0.2.10:7000", R"(["pv","60"])", "192.0.2.10", 7000, "",
                   "", ""},
        AnswerCase{"numbers, booleans, arrays, objects", "192.0.2.10:7000",
                   R"({"pv": 61, "dv": true, "ps": [1], "x": {"ps": "no"}})", "192.0.2.10",
                   7000, "61", "true", ""},
        AnswerCase{"ps an object", "192.0.2.10:7000", R"({"pv":"60","dv":"","ps":{"a":1}})",
                   "192.0.2.10", 7000, "60", "", ""}),
    [](const testing::TestParamInfo<AnswerCase>& info) {
        std::string name = info.param.what;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST_F(SSDPWithPeer, OurOwnSearchIsSentAsSpecifiedAndIgnored)
{
    StartSearching(200ms);
    ASSERT_TRUE(peer.WaitForSearches(2, 5s));
    const std::string expected =
        "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.150:1990\r\nMAN: \"ssdp:discover\"\r\n"
        "ST: _pqmcast._tcp\r\nUSER-AGENT: Windows\r\n\r\n";
    EXPECT_EQ(expected.size(), 113u);
    EXPECT_EQ(peer.Searches().at(0).bytes, expected);
    Fence();
    EXPECT_EQ(listener.CallCount(), 1u) << "our searches came back and were not listed";
}

struct AgingCase {
    int answers;  // in the one cycle the receiver answers
    std::size_t cyclesToLeave;
};

class Aging : public SSDPWithPeer, public testing::WithParamInterface<AgingCase> {};

// The answer comes a little after the search, as from a real receiver, so
// it lands after that cycle's aging.
TEST_P(Aging, ASilentReceiverLeavesAfterItsCountedCycles)
{
    const AgingCase c = GetParam();
    StartSearching(300ms);
    ASSERT_TRUE(peer.WaitForSearches(1, 5s));
    const std::size_t heard = peer.Searches().size();
    peer.Answer(std::vector<std::string>(c.answers, ssdptest::SearchAnswer(Announcement{})), 1,
                50ms);
    ASSERT_TRUE(listener.WaitForCalls(1));
    ASSERT_TRUE(listener.WaitForCalls(2, 10s));
    const auto calls = listener.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].records.empty());
    const std::size_t answered = SearchesHeardBy(calls[0].at);
    EXPECT_EQ(answered, heard + 1);
    EXPECT_EQ(SearchesHeardBy(calls[1].at) - answered, c.cyclesToLeave);
}

INSTANTIATE_TEST_SUITE_P(AnswersInOneCycle, Aging,
                         testing::Values(AgingCase{1, 2},    // the second cycle after it
                                         AgingCase{3, 4},    // two extra answers, two more
                                         AgingCase{9, 4}));  // held at the ceiling

TEST_F(SSDPWithPeer, NoticesChangeOnlyWhatTheyMayChange)
{
    StartSearching(60s);
    Announcement a;
    peer.Send({ssdptest::AliveNotice(a)});
    ASSERT_TRUE(listener.WaitForCalls(1));

    Announcement renamed = a;
    renamed.name = "Renamed";
    peer.Send({ssdptest::AliveNotice(renamed), ssdptest::ByeNotice("unknown")});
    // Another host ends a receiver it did not announce: ignored.
    peer.Send({ssdptest::ByeNotice(a.id)}, "", "127.0.0.2");
    Fence();
    auto calls = listener.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].records.at(0).name, "Room 1");

    peer.Send({ssdptest::ByeNotice(a.id)});
    ASSERT_TRUE(listener.WaitForCalls(3));
    calls = listener.Calls();
    EXPECT_FALSE(Lists(calls[2].records, a.id));
    EXPECT_EQ(calls[2].records.size(), 1u) << "the fence stays";
}

TEST_F(SSDPWithPeer, ADatagramOf512BytesIsReadAndOneOf513Dropped)
{
    StartSearching(60s);
    Announcement whole;
    whole.id = "512";
    Announcement tooLong;
    tooLong.id = "513";
    const std::string fits = ssdptest::SearchAnswerOfSize(whole, 512);
    const std::string over = ssdptest::SearchAnswerOfSize(tooLong, 513);
    ASSERT_EQ(fits.size(), 512u);
    ASSERT_EQ(over.size(), 513u);
    peer.Send({fits, over}, "127.0.0.1:1990");
    Fence();
    // Datagrams waiting together may be reported in one call.
    const auto last = listener.Calls().back().records;
    EXPECT_TRUE(Lists(last, "512"));
    EXPECT_FALSE(Lists(last, "513"));
}

TEST_F(SSDPWithPeer, PauseEmptiesWithoutACallAndResumeSearchesAtOnceWhenWaiting)
{
    peer.Answer({ssdptest::SearchAnswer(Announcement{})});
    StartSearching(400ms);
    ASSERT_TRUE(listener.WaitForCalls(1));
    // Time for the receive thread to go back to waiting for a datagram.
    std::this_thread::sleep_for(100ms);

    ssdp->Pause();
    // The receive thread was waiting for this one before Pause: it must not
    // list it.
    Announcement late;
    late.id = "late";
    peer.Send({ssdptest::AliveNotice(late)});
    const std::size_t heard = peer.Searches().size();
    std::this_thread::sleep_for(3 * interval_);
    EXPECT_EQ(listener.CallCount(), 1u);
    const std::size_t heardWhilePaused = peer.Searches().size();
    EXPECT_LE(heardWhilePaused - heard, 1u) << "at most the search of a cycle begun before";

    const auto resumed = Clock::now();
    ssdp->Resume();
    ASSERT_TRUE(peer.WaitForSearches(heardWhilePaused + 1, 5s));
    EXPECT_LT(peer.Searches().at(heardWhilePaused).heardAt - resumed, interval_ / 2);
    ASSERT_TRUE(listener.WaitForCalls(2));
    const auto refilled = listener.Calls().at(1).records;
    ASSERT_EQ(refilled.size(), 1u);
    EXPECT_EQ(refilled[0].id, "receiver-1");
}

TEST_F(SSDPWithPeer, ResumeDuringTheSleepSearchesWhenTheSleepEnds)
{
    StartSearching(1000ms);
    ASSERT_TRUE(peer.WaitForSearches(1, 5s));
    const auto searched = peer.Searches().at(0).heardAt;
    ssdp->Pause();
    ssdp->Resume();
    ASSERT_TRUE(peer.WaitForSearches(2, 5s));
    EXPECT_GE(peer.Searches().at(1).heardAt - searched, interval_ * 8 / 10);
}

TEST_F(SSDPWithPeer, TheDestructorEndsWaitingThreadsPromptly)
{
    for (const bool pause : {false, true}) {
        StartSearching(SSDP::kSearchInterval);
        ASSERT_TRUE(peer.WaitForSearches(pause ? 2 : 1, 10s));
        if (pause) {
            ssdp->Pause();
        }
        const auto start = Clock::now();
        ssdp.reset();
        // A hang would be the fault; a slow machine is not.
        EXPECT_LT(Clock::now() - start, 2s) << (pause ? "paused" : "searching");
    }
}

}  // namespace
