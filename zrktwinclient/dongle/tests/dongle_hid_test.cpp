/*
 * Checks the dongle's HID protocol code from the byte layouts up to whole exchanges. The first
 * tests build packets in memory and compare them with expected bytes, with no device involved. The
 * fixture tests install a port made by a FakeDongle, drive DongleHid through it, then look at what
 * the fake received and which error code was left behind. The last test removes the injected port
 * and goes through the real HID library. DongleHid is used through static calls, so the installed
 * port is shared state: a test sets it before its exchange and takes it away before the fake is
 * gone.
 */
#include "zrktwinclient/dongle/DongleHid.h"
#include "zrktwinclient/dongle/tests/FakeDongle.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Puts the value together byte by byte, lowest first, so neither the alignment of the pointer nor
// the byte order of the host matters. The bytes B8 0B 00 00 give 0x0BB8, which is 3000. Four bytes
// must be readable.
uint32_t LE32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// Six characters and 57 more make 63, which with the closing zero fill the 64 bytes from offset 32
// to the end of a 96-byte file header.
const std::string kMarkerPath = "/data/" + std::string(57, 'k');

// --- byte forms ---

TEST(DongleHidBytes, PacketsSpreadOverReportsWithHeaderMarkersAndZeroTail)
{
    struct Row {
        size_t length;
        size_t reports;
    };
    // The lengths sit on both sides of the report limits. The first report has 2048 - 40 = 2008
    // payload bytes and a later one 2048 - 2 = 2046, so 2008 fits one report, 2009 needs two, 4054
    // still fits two and 4055 needs a third.
    for (const Row& row : {Row{1, 1}, Row{2008, 1}, Row{2009, 2}, Row{4054, 2}, Row{4055, 3}}) {
        SCOPED_TRACE(row.length);
        std::vector<uint8_t> payload(row.length);
        std::iota(payload.begin(), payload.end(), uint8_t(7));
        // Filled with a value other than zero, so that a tail BuildPacket failed to clear would
        // show up in the zero check below.
        std::vector<uint8_t> out(row.reports * 2048, 0xCC);
        ASSERT_EQ(DongleHid::ReportCount(row.length), row.reports);
        // The last three arguments differ from each other, so a mix-up would be noticed: 9 is
        // expected at offset 12, 3000 at 24 and 4 at 28.
        ASSERT_EQ(DongleHid::BuildPacket(out.data(), payload.data(), row.length, 4, 9, 3000), row.reports);
        const std::vector<uint8_t> header = {1, 0, 0, uint8_t(row.reports), 0x8A, 0x82, 0x7A, 0xA5};
        EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 8), header);
        EXPECT_EQ(LE32(&out[8]), row.length);
        EXPECT_EQ(LE32(&out[12]), 9u);
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + 16, out.begin() + 24), std::vector<uint8_t>(8, 0));
        EXPECT_EQ(LE32(&out[24]), 3000u);
        EXPECT_EQ(LE32(&out[28]), 4u);
        EXPECT_EQ(LE32(&out[32]), 0xFFFFFFFFu);
        EXPECT_EQ(LE32(&out[36]), 0u);
        // The payload in order across the reports, then zeros.
        std::vector<uint8_t> carried(out.begin() + 40, out.begin() + 2048);
        // Later reports spend two bytes, 1 and 0xFF, before their payload. Dropping those bytes
        // and joining the rest must give back one unbroken run.
        for (size_t i = 1; i < row.reports; ++i) {
            EXPECT_EQ(out[i * 2048], 1);
            EXPECT_EQ(out[i * 2048 + 1], 0xFF);
            carried.insert(carried.end(), out.begin() + i * 2048 + 2, out.begin() + (i + 1) * 2048);
        }
        EXPECT_EQ(std::vector<uint8_t>(carried.begin(), carried.begin() + row.length), payload);
        // With 2009 bytes the two reports hold 4054, so 2045 zeros must follow the payload. With
        // 2008 the tail is empty and the check passes by itself.
        EXPECT_TRUE(std::all_of(carried.begin() + row.length, carried.end(), [](uint8_t b) { return b == 0; }));
    }
}

TEST(DongleHidBytes, PollReportAndCommandBlocks)
{
    std::vector<uint8_t> poll(2048, 0xCC);
    DongleHid::BuildPollReport(poll.data(), false, 42);
    std::vector<uint8_t> expected(2048, 0);
    expected[0] = 1;
    expected[4] = 0x8A, expected[5] = 0x82, expected[6] = 0x7A, expected[7] = 0xA5;
    expected[9] = 42;
    EXPECT_EQ(poll, expected);
    // The same buffer is used again, so the cancel form has to overwrite the earlier counter: 42
    // is passed in, yet byte 9 must become 0.
    DongleHid::BuildPollReport(poll.data(), true, 42);
    expected[8] = 1;
    expected[9] = 0;
    EXPECT_EQ(poll, expected);

    EXPECT_EQ(DongleHid::SetStatusBlock(7),
              (std::vector<uint8_t>{4, 1, 3, 0x82, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The four bytes of the offset differ, so their order is visible: 0x01020304 has to appear as
    // 4, 3, 2, 1.
    const std::vector<uint8_t> read = DongleHid::ReadFileBlock("/data/conf/net.conf", 0x01020304);
    // A 16-byte block comes before the path and one zero after it: 19 + 17 = 36 bytes.
    ASSERT_EQ(read.size(), std::string("/data/conf/net.conf").size() + 17);
    EXPECT_EQ(std::vector<uint8_t>(read.begin(), read.begin() + 16),
              (std::vector<uint8_t>{4, 1, 3, 0x09, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::string(read.begin() + 16, read.end() - 1), "/data/conf/net.conf");
    EXPECT_EQ(read.back(), 0);
}

TEST(DongleHidBytes, MarkerFilePackets)
{
    ASSERT_EQ(kMarkerPath.size(), 63u);
    const std::vector<uint8_t> head = DongleHid::SendFileHeader(kMarkerPath, 1);
    ASSERT_EQ(head.size(), 96u);
    // Building the string from a pointer stops at the first zero, so this also proves that the tag
    // is terminated.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(head.data())), "sendfile:");
    EXPECT_EQ(LE32(&head[16]), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&head[32])), kMarkerPath);

    const uint8_t a = 'a';
    const std::vector<uint8_t> data = DongleHid::FileDataPacket(&a, 1);
    // The tag takes nine characters and a zero, so file data starts at byte 10.
    EXPECT_EQ(data, (std::vector<uint8_t>{'f', 'i', 'l', 'e', 'd', 'a', 't', 'a', ':', 0, 'a'}));

    const std::vector<uint8_t> done = DongleHid::FileDonePacket(kMarkerPath, 1, 97);
    ASSERT_EQ(done.size(), 96u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(done.data())), "filedone:");
    EXPECT_EQ(LE32(&done[16]), 1u);
    EXPECT_EQ(LE32(&done[20]), 97u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&done[32])), kMarkerPath);
}

// --- exchanges against the fake dongle ---

class DongleHidTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the signal ignored, a write to a pipe or socket whose far end is closed returns an
        // error instead of ending the test process.
        signal(SIGPIPE, SIG_IGN);
        DongleHid::SetPort(fake_.MakePort());
    }
    // Runs before the fixture's members are destroyed, so the port is taken away while fake_ still
    // exists.
    void TearDown() override { DongleHid::SetPort(nullptr); }

    FakeDongle fake_;
};

TEST_F(DongleHidTest, ResetCarriesSequenceOneAndTheNextPacketTwo)
{
    ASSERT_EQ(DongleHid::SendPacket(nullptr, 0, DongleHid::kPacketReset, 1000), 0);
    ASSERT_TRUE(DongleHid::SetStatusCode(6));
    const auto packets = fake_.Packets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0].type, DongleHid::kPacketReset);
    EXPECT_EQ(packets[0].sequence, 1u);
    // A reset is sent without a payload, but one zero byte arrives in its place.
    EXPECT_EQ(packets[0].payload, std::vector<uint8_t>{0});
    EXPECT_EQ(packets[1].type, DongleHid::kPacketCommand);
    EXPECT_EQ(packets[1].sequence, 2u);
    EXPECT_EQ(fake_.StatusCodes(), std::vector<int>{6});
}

TEST_F(DongleHidTest, PollCounterWrapsAndCancelPollsCarryNone)
{
    // The counter runs from 1 to 255 and then to 0, so 256 polls go once around.
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(DongleHid::PollStatus(false));
    ASSERT_TRUE(DongleHid::PollStatus(true));
    ASSERT_TRUE(DongleHid::PollStatus(false));
    const auto polls = fake_.Polls();
    ASSERT_EQ(polls.size(), 258u);
    EXPECT_EQ(polls[0].counter, 1);
    EXPECT_EQ(polls[254].counter, 255);
    EXPECT_EQ(polls[255].counter, 0);
    EXPECT_TRUE(polls[256].cancel);
    EXPECT_EQ(polls[256].counter, 0);
    // The cancel poll used up no number. Had it done so, this poll would carry 2.
    EXPECT_EQ(polls[257].counter, 1);
    EXPECT_EQ(DongleHid::DeviceState(), 6);
}

TEST_F(DongleHidTest, MultiReportFilePacketArrivesWhole)
{
    // With the ten tag bytes the packet has 5010 bytes: 2008 + 2046 + 956, hence three reports.
    std::vector<uint8_t> data(5000);
    std::iota(data.begin(), data.end(), uint8_t(1));
    const std::vector<uint8_t> packet = DongleHid::FileDataPacket(data.data(), data.size());
    ASSERT_TRUE(DongleHid::SendFilePacket(packet.data(), packet.size(), 5000));
    const auto packets = fake_.Packets();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0].reports, 3u);
    EXPECT_EQ(packets[0].payload, packet);
}

TEST_F(DongleHidTest, FilePartsAreTheReplyData)
{
    fake_.SetFile("/data/conf/net.conf", "ssid=abcdefghij");
    EXPECT_EQ(DongleHid::ReadFilePart("/data/conf/net.conf", 0), (std::vector<uint8_t>{'s', 's', 'i', 'd', '=', 'a', 'b'}));
    EXPECT_EQ(DongleHid::ReadFilePart("/data/conf/net.conf", 14), std::vector<uint8_t>{'j'});
    // The text has 15 bytes, so offset 15 is its end. That yields an empty part, which differs
    // from the missing result of a failed read.
    EXPECT_EQ(DongleHid::ReadFilePart("/data/conf/net.conf", 15), std::vector<uint8_t>{});
    // A reply must echo the command it answers, here 0x09. Any data that comes with another echo
    // is refused.
    fake_.SetEchoCommand(0x0A);
    EXPECT_FALSE(DongleHid::ReadFilePart("/data/conf/net.conf", 0));
}

TEST_F(DongleHidTest, ReplyLongerThanAReportIsRefused)
{
    fake_.SetFile("/x", "abcdefg");
    // A part holds at most seven bytes, so 8 is the first length to be refused and 255 the largest
    // the byte can claim.
    for (int length : {8, 9, 57, 255}) {
        SCOPED_TRACE(length);
        fake_.SetReplyLength(static_cast<uint8_t>(length));
        EXPECT_FALSE(DongleHid::ReadFilePart("/x", 0));
    }
    // The limit itself is still accepted, and the refusals before it have not spoiled later reads.
    fake_.SetReplyLength(7);
    EXPECT_EQ(DongleHid::ReadFilePart("/x", 0)->size(), 7u);
}

// One row per error code: what the device does, what the client tries,
// the code left in status byte 2.
TEST_F(DongleHidTest, ErrorCodes)
{
    struct Row {
        const char* name;
        std::function<void(FakeDongle&)> script;
        std::function<bool()> exchange;
        uint8_t error;
    };
    const auto poll = [] { return DongleHid::PollStatus(false); };
    const auto setStatus = [] { return DongleHid::SetStatusCode(6); };
    // SendPacket returns 0 on success, so the result is turned into the true-on-success form the
    // table expects.
    const auto reset = [] { return DongleHid::SendPacket(nullptr, 0, DongleHid::kPacketReset, 1000) == 0; };
    const auto filePacket = [] {
        const std::vector<uint8_t> p = DongleHid::SendFileHeader(kMarkerPath, 1);
        return DongleHid::SendFilePacket(p.data(), p.size(), 3000);
    };
    // A poll reports a 63-byte report as "no report", while ReadReport called directly leaves
    // kErrorBadReport for the same size: the poll replaces the error of the read beneath it.
    const std::vector<Row> rows = {
        {"ack 0", [](FakeDongle& f) { f.SetAck(0); }, poll, DongleHid::kErrorPollNotAcknowledged},
        {"silence", [](FakeDongle& f) { f.SetSilent(true); }, poll, DongleHid::kErrorPollNoReport},
        {"63-byte report", [](FakeDongle& f) { f.SetReportShape(63, 1); }, poll, DongleHid::kErrorPollNoReport},
        {"result 2", [](FakeDongle& f) { f.SetReplyResult(2); }, setStatus, DongleHid::kErrorResultNotOne},
        {"echo mismatch", [](FakeDongle& f) { f.SetEchoCommand(0x83); }, setStatus, DongleHid::kErrorNoEcho},
        {"state 1 before reset", [](FakeDongle& f) { f.SetDeviceState(1); }, reset, DongleHid::kErrorNotReady},
        {"state 0 before a file", [](FakeDongle& f) { f.SetDeviceState(0); }, filePacket, DongleHid::kErrorNotReady},
        {"unplugged", [](FakeDongle& f) { f.SetPlugged(false); }, poll, DongleHid::kErrorGone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh fake for each row keeps one script from affecting the next. It replaces the
        // fixture's port for the exchange.
        FakeDongle fake;
        DongleHid::SetPort(fake.MakePort());
        row.script(fake);
        EXPECT_FALSE(row.exchange());
        // Cast to int because a uint8_t would be printed as a character on failure.
        EXPECT_EQ(int(DongleHid::LastError()), int(row.error));
        DongleHid::SetPort(nullptr);
    }
}

// The read itself: a report of the wrong size or id, and silence.
TEST_F(DongleHidTest, ReadReportRefusesMisshapenReports)
{
    struct Row {
        size_t size;
        uint8_t id;
        uint8_t error;
    };
    // Sizes just below and above 64, then a wrong id, then the one good shape, which must also
    // clear the error to 0.
    for (const Row& row : {Row{63, 1, DongleHid::kErrorBadReport}, Row{65, 1, DongleHid::kErrorBadReport},
                           Row{64, 2, DongleHid::kErrorBadReport}, Row{64, 1, 0}}) {
        SCOPED_TRACE(row.size * 10 + row.id);
        ASSERT_TRUE(DongleHid::Open());
        fake_.SetReportShape(row.size, row.id);
        fake_.SendReportNow();
        EXPECT_EQ(DongleHid::ReadReport(), row.error == 0);
        EXPECT_EQ(int(DongleHid::LastError()), int(row.error));
    }
    // No report was sent since the last one was read, so this read finds silence. The error was 0
    // before, so the timeout code is newly set.
    EXPECT_FALSE(DongleHid::ReadReport());
    EXPECT_EQ(int(DongleHid::LastError()), int(DongleHid::kErrorTimeout));
}

TEST_F(DongleHidTest, UnplugInAMultiReportWriteEndsGoneWithoutReset)
{
    ASSERT_TRUE(DongleHid::PollStatus(false));
    fake_.UnplugDuringPacket(2);
    // 20,010 bytes with the tag need ten reports, so the device disappears while the write is
    // still under way.
    std::vector<uint8_t> data(20000, 'd');
    const std::vector<uint8_t> packet = DongleHid::FileDataPacket(data.data(), data.size());
    EXPECT_FALSE(DongleHid::SendFilePacket(packet.data(), packet.size(), 5000));
    EXPECT_EQ(int(DongleHid::LastError()), int(DongleHid::kErrorGone));
    // The state learned from the first poll is dropped with the device.
    EXPECT_EQ(DongleHid::DeviceState(), -1);
    // No reset was tried: that would have looked for the device again.
    EXPECT_EQ(fake_.Opens(), 1);
    EXPECT_TRUE(fake_.Packets().empty());
    // Plugged in again, the next poll opens it anew.
    fake_.SetPlugged(true);
    EXPECT_TRUE(DongleHid::PollStatus(false));
    EXPECT_EQ(fake_.Opens(), 2);
}

TEST_F(DongleHidTest, BadArgumentsAndTheReadyFailureCode)
{
    // A command needs a payload, whereas a reset may be sent without one.
    EXPECT_EQ(DongleHid::SendPacket(nullptr, 0, DongleHid::kPacketCommand, 1000), -1);
    EXPECT_EQ(int(DongleHid::LastError()), int(DongleHid::kErrorBadArguments));
    std::vector<uint8_t> big(DongleHid::kMaxPayload + 1);
    EXPECT_EQ(DongleHid::SendPacket(big.data(), big.size(), DongleHid::kPacketFile, 1000), -1);
    fake_.SetDeviceState(1);
    const uint8_t one = 1;
    // (device state × 256 + error) × 256 + 255; the cancel poll's report
    // leaves the state readable.
    EXPECT_EQ(DongleHid::SendPacket(&one, 1, DongleHid::kPacketFile, 1000), (1 * 256 + 0xFA) * 256 + 255);
}

// hidapi for real: no dongle on this machine.
TEST(DongleHidHidraw, NoDongleFailsAtOnceWithGone)
{
    const zr::test::TemporaryFolder temporary("zr-hid");
    const std::string folder = temporary.Path();
    // Code that finds the user's configuration folder through this variable is led to the
    // temporary folder.
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    DongleHid::SetPort(nullptr);
    EXPECT_FALSE(DongleHid::FindDevice());
    EXPECT_EQ(int(DongleHid::LastError()), int(DongleHid::kErrorGone));
    EXPECT_FALSE(DongleHid::PollStatus(false));
    EXPECT_EQ(int(DongleHid::LastError()), int(DongleHid::kErrorGone));
    EXPECT_EQ(DongleHid::DeviceState(), -1);
}

}  // namespace
