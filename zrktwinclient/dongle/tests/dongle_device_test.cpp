/*
 * Runs Dongle against a FakeDongle and checks attach callbacks, button gestures, status codes and
 * file reads. The fixture replaces clock and sleep, so TurnAt can set a time, queue events and run
 * one MonitorTurn on the test's own thread without real waiting; the last test uses the real
 * monitor thread instead. The Dongle instance, its timing hooks and the DongleHid port are shared
 * by the whole process, so each test puts its own in place and takes them away again.
 */
#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/dongle/Dongle.h"
#include "zrktwinclient/dongle/DongleHid.h"
#include "zrktwinclient/dongle/tests/FakeDongle.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The settings folder of the test (the marker path is a setting).
class SettingsFolder : public ::testing::Environment {
public:
    void SetUp() override
    {
        folder_ = temporary_.Path();
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        // Writing to a socket whose far end is gone raises SIGPIPE, which would end the test
        // process; ignored, the write just fails.
        signal(SIGPIPE, SIG_IGN);
    }
    void TearDown() override
    {
    }

private:
    zr::test::TemporaryFolder temporary_{"zr-dongle"};
    std::string folder_;
};
// Registered during static initialization, before the tests run; googletest takes ownership of the
// object.
const auto* const kSettings = ::testing::AddGlobalTestEnvironment(new SettingsFolder);

// The monitor's turns driven by hand on a clock of the test's own.
class DongleMonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dongle::SetTimingForTesting([this] { return now_.load(); },
                                    [this](int ms) {
                                        // Sleeping only moves the clock on, so retry pauses take
                                        // no real time but still count as elapsed.
                                        now_ += ms;
                                        sleeps_.push_back(ms);
                                    });
        DongleHid::SetPort(fake_.MakePort());
        dongle_ = Dongle::GetInstance();
        dongle_->SetAttachCallback([this](int value) { attach_.push_back(value); });
        dongle_->SetButtonCallback([this](int gesture) { gestures_.push_back(gesture); });
    }
    void TearDown() override
    {
        // Released first: the callbacks and timing hooks capture this fixture, and the port refers
        // to fake_.
        Dongle::Release();
        Dongle::SetTimingForTesting(nullptr, nullptr);
        DongleHid::SetPort(nullptr);
    }
    void TurnAt(int64_t time, std::vector<uint8_t> events = {})
    {
        now_ = time;
        // The fake hands out one event per input report, so the steps below queue at most one for
        // their turn.
        fake_.PushButtonEvents(events);
        dongle_->MonitorTurn();
    }

    FakeDongle fake_;
    Dongle* dongle_ = nullptr;
    std::atomic<int64_t> now_{1000000};
    std::vector<int> sleeps_;
    std::vector<int> attach_;
    std::vector<int> gestures_;
};

TEST_F(DongleMonitorTest, GestureTable)
{
    struct Step {
        int64_t at;
        std::vector<uint8_t> events;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> gestures;
    };
    // Gesture 0 is a press, 1 a double press, 2 a long press. The limits differ at the edge: a
    // press is due at exactly 500 ms, a long press not at 1000 but at 1001. The double press comes
    // with the fourth event, without waiting for the 500 ms to pass.
    const std::vector<Row> rows = {
        {"press and release: a press once the first is 500 ms old",
         {{0, {2}}, {100, {4}}, {499, {}}, {500, {}}},
         {0}},
        {"three events within 500 ms", {{0, {2}}, {100, {4}}, {200, {2}}, {499, {}}, {500, {}}}, {0}},
        {"four events within 500 ms: a double press", {{0, {2}}, {100, {4}}, {200, {2}}, {300, {4}}}, {1}},
        {"one event left alone: a long press after 1000 ms", {{0, {2}}, {1000, {}}, {1001, {}}}, {2}},
        {"an event with bit 3 starts nothing", {{0, {8}}, {2000, {}}}, {}},
        {"bit 3 first, then a long press", {{0, {8}}, {10, {2}}, {1011, {}}}, {2}},
        {"codes 0 and 1 are no events", {{0, {1}}, {2000, {}}}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gestures_.clear();
        // Times count from a base 10 s past the last clock value, so each row starts well clear of
        // the one before it.
        const int64_t base = now_ + 10000;
        TurnAt(base - 5000);  // attached; no events pending
        for (const Step& step : row.steps)
            TurnAt(base + step.at, step.events);
        EXPECT_EQ(gestures_, row.gestures);
        TurnAt(base + 100000);  // forget whatever is left
    }
    // One attach for all rows: neither the long gaps nor the events made the dongle count as
    // detached.
    EXPECT_EQ(attach_, std::vector<int>{1});
}

TEST_F(DongleMonitorTest, DetachesAfterTenFailedRetries)
{
    TurnAt(0);
    ASSERT_EQ(attach_, std::vector<int>{1});
    const size_t pollsBefore = fake_.Polls().size();
    fake_.SetAck(0);
    sleeps_.clear();
    TurnAt(100);
    EXPECT_EQ(attach_, (std::vector<int>{1, 0}));
    // The first failed poll and ten retries make 11 polls, with a 50 ms sleep for each retry.
    EXPECT_EQ(fake_.Polls().size() - pollsBefore, 11u);
    EXPECT_EQ(sleeps_, std::vector<int>(10, 50));
    // Failing while detached makes no more callbacks and no retries.
    sleeps_.clear();
    TurnAt(2000);
    EXPECT_EQ(attach_, (std::vector<int>{1, 0}));
    EXPECT_TRUE(sleeps_.empty());
    fake_.SetAck(1);
    // One acknowledged poll is enough to attach again.
    TurnAt(3000);
    EXPECT_EQ(attach_, (std::vector<int>{1, 0, 1}));
}

TEST_F(DongleMonitorTest, LastStatusCodeWinsAndCodesWhileDetachedAreDropped)
{
    dongle_->SetStatusCode(6);  // never seen: dropped
    TurnAt(0);
    EXPECT_TRUE(fake_.StatusCodes().empty());
    dongle_->SetStatusCode(6);
    dongle_->SetStatusCode(7);
    TurnAt(20);
    // Both codes were set before a single turn, so 6 is overwritten and never sent.
    EXPECT_EQ(fake_.StatusCodes(), std::vector<int>{7});
    TurnAt(40);
    // A code goes out once; the next turn does not repeat it.
    EXPECT_EQ(fake_.StatusCodes(), std::vector<int>{7});
}

TEST_F(DongleMonitorTest, NoDongleGivesStatusZeroWithoutCallbacks)
{
    fake_.SetPlugged(false);
    EXPECT_EQ(dongle_->GetStatus(), 0);
    TurnAt(0);
    TurnAt(20);
    EXPECT_TRUE(attach_.empty());
    fake_.SetPlugged(true);
    // No turn has run since plugging in, so GetStatus finds the dongle by itself and does not wait
    // for the monitor.
    EXPECT_EQ(dongle_->GetStatus(), 1);
}

TEST_F(DongleMonitorTest, ReadFileWritesTheMarkerAndStopsAtAnEmptyPart)
{
    std::string text;
    EXPECT_FALSE(dongle_->ReadFile("/data/conf/net.conf", text));  // not attached yet
    TurnAt(0);
    fake_.SetFile("/data/conf/net.conf", "ssid=Cast\r\npsk=p\r\nhost_ip=192.0.2.7\r\nport=8000\r\n");
    ASSERT_TRUE(dongle_->ReadFile("/data/conf/net.conf", text));
    // The 48 bytes arrive as six parts of 7 and one of 6; at offset 48 the fake's reply is empty.
    EXPECT_EQ(text, "ssid=Cast\r\npsk=p\r\nhost_ip=192.0.2.7\r\nport=8000\r\n");
    // Checked before the next read, as the list grows with every file packet. The three packets
    // carry the marker file, whose path starts at byte 32 of the first.
    EXPECT_EQ(fake_.FilePacketNames(), (std::vector<std::string>{"sendfile:", "filedata:", "filedone:"}));
    const auto packets = fake_.Packets();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&packets[0].payload[32])),
              ZRConfigSys::GetDongleMarkerPath());
    DongleNetConf conf;
    ASSERT_TRUE(dongle_->ReadNetConf("/data/conf/net.conf", conf));
    EXPECT_EQ(conf.host_ip, "192.0.2.7");
    // Here the very first part is empty, which counts as failure and not as an empty file.
    EXPECT_FALSE(dongle_->ReadFile("/data/none", text));
}

TEST_F(DongleMonitorTest, ReadFileIsCutAtTheLastWholePartThatFits)
{
    TurnAt(0);
    struct Row {
        size_t size;
        size_t read;
    };
    // Parts are 7 bytes: 1462 of them are 10,234 bytes.
    for (const Row& row : {Row{10240, 10240}, Row{10241, 10234}, Row{20000, 10234}}) {
        SCOPED_TRACE(row.size);
        std::string content(row.size, 'c');
        fake_.SetFile("/f", content);
        std::string text;
        ASSERT_TRUE(dongle_->ReadFile("/f", text));
        EXPECT_EQ(text.size(), row.read);
    }
}

// The monitor thread for real: attach, a status code, a file read from
// this thread while it runs, and the unplugging.
TEST(DongleMonitorThread, AttachReadAndUnplug)
{
    FakeDongle fake;
    fake.SetFile("/data/conf/net.conf", "ssid=a\r\npsk=b\r\nhost_ip=c\r\nport=1\r\n");
    DongleHid::SetPort(fake.MakePort());
    std::mutex lock;
    std::condition_variable changed;
    std::vector<int> attach;
    Dongle* dongle = Dongle::GetInstance();
    // Runs on the monitor thread, hence the lock around the list.
    dongle->SetAttachCallback([&](int value) {
        std::lock_guard<std::mutex> guard(lock);
        attach.push_back(value);
        changed.notify_all();
    });
    const auto waitFor = [&](size_t count) {
        std::unique_lock<std::mutex> guard(lock);
        // The predicate also covers a callback that came before the wait began; the 30 s only
        // bound a failing run.
        return changed.wait_for(guard, std::chrono::seconds(30), [&] { return attach.size() >= count; });
    };
    dongle->StartMonitor();
    // A second start must change nothing: the callbacks below still come just once each.
    dongle->StartMonitor();
    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(dongle->GetStatus(), 1);
    DongleNetConf conf;
    EXPECT_TRUE(dongle->ReadNetConf("/data/conf/net.conf", conf));
    EXPECT_EQ(conf.ssid, "a");
    fake.SetPlugged(false);
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(attach, (std::vector<int>{1, 0}));
    // Ends the monitor before the locals its callback captures, and the fake behind the port, go
    // out of scope.
    Dongle::Release();
    DongleHid::SetPort(nullptr);
}

}  // namespace
