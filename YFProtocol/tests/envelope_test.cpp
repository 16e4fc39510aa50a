// The envelope, its framing and the failure paths of both entry points.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "YFProtocol/DifferentProtocol.h"
#include "YFProtocol/YFProtocol.h"
#include "YFProtocol/tests/CommandData.h"
#include "platform/libmsgcore/ZRKTProtocol.h"
#include "shared/messages/AVStreamMessages.h"
#include "shared/messages/SessionMessages.h"

using namespace yfprotocol_test;

namespace {

// These 23 bytes are compared as text, so the three-space indent, the spaces around the colon and
// the final newline all count.
const std::string kHeaderOnlyPayload = "{\n   \"timestamp\" : 0\n}\n";

// Serialize picks the encoder by cmdType and cmdNum, so both are required here, while the word and
// timestamp default to zero, which the encoder leaves out of the envelope.
std::shared_ptr<SDK_Message::MessageHeader> Header(int8_t type, int8_t num, int32_t word = 0,
                                                   int64_t timestamp = 0)
{
    auto message = std::make_shared<SDK_Message::MessageHeader>();
    message->cmdType = type;
    message->cmdNum = num;
    message->headerWord = word;
    message->timestamp = timestamp;
    return message;
}

// The timestamp goes into both the envelope and the payload. A header-only command takes it from a
// payload that parses, so a value in the envelope alone would not reach the decoded message.
std::string HeaderOnlyEnvelope(int32_t type, int32_t num, int32_t word, int64_t timestamp)
{
    return EnvelopeBytes(type, num, word, timestamp,
                         "{\n   \"timestamp\" : " + std::to_string(timestamp) + "\n}\n");
}

// Runs f and returns what it printed.
template <class F>
std::string Printed(F&& f)
{
    // GoogleTest allows one capture of standard output at a time, so f must not call Printed
    // itself.
    testing::internal::CaptureStdout();
    f();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST(EnvelopeBytes, HeaderOnlySessionMessageGivesTheKnownThirtyTwoBytes)
{
    // The prefix 0x1f is 31, the size of the rest. Then come 08 3c (mark 60), 10 01 (type 1), 18
    // 02 (number 2) and 32 17 (a payload of 23 bytes): 8 + 23 = 31, and 32 with the prefix. The
    // zero header word and timestamp take no bytes.
    const std::string expected = std::string("\x1f\x08\x3c\x10\x01\x18\x02\x32\x17", 9) + kHeaderOnlyPayload;
    ASSERT_EQ(expected.size(), 32u);
    EXPECT_EQ(BytesOf(YFProtocol::Serialize(Header(1, 2), true)), expected);
    // Without the delimiter the output is the same envelope less its one-byte length.
    EXPECT_EQ(BytesOf(YFProtocol::Serialize(Header(1, 2), false)), expected.substr(1));
}

TEST(EnvelopeBytes, NegativeNumbersTakeTenVarintBytesAndTextIsEscaped)
{
    auto message = std::make_shared<SDK_Session::UndefinedMessage>();
    message->cmdType = 1;
    message->cmdNum = 111;
    message->headerWord = -1;
    // The literal is split after \x9f because a hex escape takes in all hex digits that follow,
    // and the next letter, e, is one.
    message->message = "Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac";  // "Grüße €"
    const std::string payload = "{\n   \"message\" : \"Gr\\u00fc\\u00dfe \\u20ac\"\n}\n";
    // After type 1 and number 111 (0x6f), the tag 0x20 introduces the header word. Protobuf widens
    // a negative int32 to 64 bits, so -1 becomes nine 0xff bytes and a final 0x01. The payload
    // length fits in a single char because the text is 44 bytes, below the 128 at which a varint
    // needs a second byte.
    const std::string expected = std::string("\x08\x3c\x10\x01\x18\x6f\x20", 7)
                                 + std::string(9, '\xff') + "\x01" + "\x32" + char(payload.size()) + payload;
    EXPECT_EQ(BytesOf(YFProtocol::Serialize(message, false)), expected);
}

TEST(EnvelopeBytes, LongEnvelopesGetMultiByteLengthPrefixes)
{
    // A varint carries seven bits in each byte, so three bytes reach 2097151: the 20000-byte text
    // needs a three-byte prefix and the 3000000-byte text one of four.
    for (size_t textBytes : {100u, 20000u, 3000000u}) {
        auto message = std::make_shared<SDK_Session::FlexibleMessage>();
        message->cmdType = 1;
        message->cmdNum = 66;
        message->payload = std::string(textBytes, 'a');
        const std::string plain = BytesOf(YFProtocol::Serialize(message, false));
        EXPECT_EQ(BytesOf(YFProtocol::Serialize(message, true)), Delimited(plain)) << textBytes;
    }
}

struct Expected {
    int8_t type;
    int8_t num;
    int32_t headerWord;
    int64_t timestamp;
};

// One input buffer and the messages it should give, in order. The delimited flag is passed on to
// Deserialize, and an empty list means that nothing is delivered.
struct FramingCase {
    const char* name;
    std::string bytes;
    bool delimited;
    std::vector<Expected> messages;
};

void PrintTo(const FramingCase& c, std::ostream* out)
{
    *out << c.name;
}

// The values differ so that a message lost, repeated or out of order shows up. The second has
// header word 0 after the first's 77, which exposes a word left over from the envelope before it.
const std::string kFirst = HeaderOnlyEnvelope(1, 2, 77, 5);
const std::string kSecond = HeaderOnlyEnvelope(1, 7, 0, 6);
const std::string kThird = HeaderOnlyEnvelope(3, 81, 9, 7);

// The bad inputs differ in how far the damage reaches. A lone 0x80 promises another length byte
// that never comes. The bytes 0a ff open a length-delimited field whose length is cut off, so that
// envelope cannot be parsed and the third message is lost with it. An unlisted type or a wrong
// member type costs only its own envelope. The added bytes 48 05 and 7a 02 "hi" are fields 9 and
// 15, which the decoder passes over.
std::vector<FramingCase> FramingCases()
{
    const std::string second = Delimited(kSecond);
    return {
        {"HeaderWordIsNotCarriedOver", Delimited(kFirst) + second, true,
         {{1, 2, 77, 5}, {1, 7, 0, 6}}},
        {"CutTailIsIgnored", Delimited(kFirst) + second.substr(0, second.size() - 3), true,
         {{1, 2, 77, 5}}},
        {"CutLengthPrefixIsIgnored", Delimited(kFirst) + "\x80", true, {{1, 2, 77, 5}}},
        {"TypeTwoInTheMiddleIsDropped",
         Delimited(kFirst) + Delimited(HeaderOnlyEnvelope(2, 1, 0, 0)) + Delimited(kThird), true,
         {{1, 2, 77, 5}, {3, 81, 9, 7}}},
        {"UnparsableEnvelopeEndsTheRun",
         Delimited(kFirst) + Delimited(std::string("\x0a\xff", 2)) + Delimited(kThird), true,
         {{1, 2, 77, 5}}},
        {"WrongTypeMemberDropsOnlyItsEnvelope",
         Delimited(kFirst) + Delimited(EnvelopeBytes(1, 106, 0, 0, "{\"numOfWindows\" : \"two\"}"))
             + Delimited(kThird),
         true, {{1, 2, 77, 5}, {3, 81, 9, 7}}},
        {"ZeroBytesDelimitedHoldNoMessage", "", true, {}},
        {"ZeroBytesPlainAreOneEmptyHeader", "", false, {{0, 0, 0, 0}}},
        {"PlainBufferIsOneEnvelope", kThird, false, {{3, 81, 9, 7}}},
        {"PlainBufferThatDoesNotParseGivesNothing", std::string("\x0a\xff", 2), false, {}},
        {"TimestampAboveTwoToThe31Survives", Delimited(HeaderOnlyEnvelope(0, 9, 1, 0x1234567890LL)), true,
         {{0, 9, 1, 0x1234567890LL}}},
        {"UnknownFieldsAreIgnored", Delimited(kFirst + std::string("\x48\x05\x7a\x02hi", 6)), true,
         {{1, 2, 77, 5}}},
    };
}

class FramingTest : public testing::TestWithParam<FramingCase> {};

TEST_P(FramingTest, GivesTheCompleteGoodMessagesInOrder)
{
    const FramingCase& c = GetParam();
    YFProtocol::MessageList messages;
    // Several cases make the decoder print a complaint. Printed keeps that out of the test output,
    // and its result is not needed here.
    Printed([&] { messages = YFProtocol::Deserialize(BufferOf(c.bytes), c.delimited); });
    // This has to be a fatal check, since the loop advances expected without testing for the end.
    ASSERT_EQ(messages.size(), c.messages.size());
    auto expected = c.messages.begin();
    for (const auto& message : messages) {
        EXPECT_EQ(message->cmdType, expected->type);
        EXPECT_EQ(message->cmdNum, expected->num);
        EXPECT_EQ(message->headerWord, expected->headerWord);
        EXPECT_EQ(message->timestamp, expected->timestamp);
        ++expected;
    }
}

// The case names become part of the test names, so each must be unique and made of letters and
// digits, with no spaces.
INSTANTIATE_TEST_SUITE_P(Buffers, FramingTest, testing::ValuesIn(FramingCases()),
                         [](const testing::TestParamInfo<FramingCase>& info) { return info.param.name; });

TEST(EnvelopeRoundTrip, LargeTimestampAndNegativeHeaderWordSurvive)
{
    auto message = Header(6, 1, -123456, 0x7fffffffffffLL);
    auto decoded = YFProtocol::Deserialize(YFProtocol::Serialize(message, true), true);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded.front()->headerWord, -123456);
    EXPECT_EQ(decoded.front()->timestamp, 0x7fffffffffffLL);
}

// Commands are looked up by the whole number and narrowed only afterwards. 258 is 0x102, whose low
// byte is 2. Had it been narrowed first, (1, 258) would have passed for the valid command (1, 2).
// Type 0 does accept 258, and the message then shows cmdNum 2.
TEST(EnvelopeHeader, OnlyTheLowEightBitsOfTheNumbersAreKept)
{
    // 316 = 0x13c and 257 = 0x101: the mark and number keep 0x3c and 0x01.
    auto decoded = YFProtocol::Deserialize(
        BufferOf(EnvelopeBytes(1, 257 + 1, 0, 0, kHeaderOnlyPayload, 316)), false);
    EXPECT_TRUE(decoded.empty()) << "number 258 is not a session command";
    decoded = YFProtocol::Deserialize(BufferOf(EnvelopeBytes(0, 258, 0, 0, kHeaderOnlyPayload, 316)), false);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded.front()->headerMark, 60);
    EXPECT_EQ(decoded.front()->cmdNum, 2);
}

TEST(HeaderOnlyCommands, TimestampComesFromThePayloadWhenItParses)
{
    // Each envelope carries timestamp 99, so the result tells which of the two sources was used.
    struct {
        std::string payload;
        int64_t timestamp;
    } cases[] = {
        {"{\"timestamp\" : 42}", 42},
        {"{\"other\" : 1}", 0},    // parses, no key: 0, not the envelope's value
        {"not json at all", 99},  // does not parse: the envelope's value
    };
    for (const auto& c : cases) {
        auto decoded = YFProtocol::Deserialize(BufferOf(EnvelopeBytes(1, 2, 0, 99, c.payload)), false);
        ASSERT_EQ(decoded.size(), 1u) << c.payload;
        EXPECT_EQ(decoded.front()->timestamp, c.timestamp) << c.payload;
        EXPECT_EQ(decoded.front()->rawPayload, c.payload);
    }
}

// Text that does not parse as JSON is tolerated: the class is still chosen by the command, the
// envelope's fields are filled in and the members keep their defaults. JSON that parses but has
// the wrong types is treated more strictly, as the next test shows.
TEST(ClassDecoders, PayloadThatIsNotJsonStillDeliversTheMessage)
{
    auto decoded = YFProtocol::Deserialize(BufferOf(EnvelopeBytes(1, 106, 5, 8, " {oops")), false);
    ASSERT_EQ(decoded.size(), 1u);
    auto* count = dynamic_cast<SDK_Session::DisplayCountMessage*>(decoded.front().get());
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->numOfWindows, 0);
    EXPECT_EQ(count->headerWord, 5);
    EXPECT_EQ(count->timestamp, 8);
    EXPECT_EQ(count->rawPayload, " {oops");
}

TEST(ClassDecoders, MembersOfTheWrongJsonTypeDropTheEnvelope)
{
    const char* payloads[] = {
        "{\"numOfWindows\" : \"three\"}",      // text for an integer
        "{\"numOfWindows\" : 5000000000}",     // out of the 32-bit range
        "{\"numOfWindows\" : [1]}",            // array for an integer
        "[1, 2]",                              // top level not an object
    };
    for (const char* payload : payloads) {
        YFProtocol::MessageList decoded;
        const std::string printed = Printed(
            [&] { decoded = YFProtocol::Deserialize(BufferOf(EnvelopeBytes(1, 106, 0, 0, payload)), false); });
        EXPECT_TRUE(decoded.empty()) << payload;
        EXPECT_EQ(printed, "bad payload member in cmd type 1 num 106") << payload;
    }
    // A list element that is no object is the same fault.
    auto decoded = YFProtocol::Deserialize(
        BufferOf(EnvelopeBytes(1, 112, 0, 0, "{\"devices\" : [{\"name\" : \"a\"}, 7]}")), false);
    // The valid first device does not save the message; one bad element drops the whole envelope.
    EXPECT_TRUE(decoded.empty());
}

// The byte 0xff cannot occur in UTF-8, so the envelope is refused before its payload is looked at
// as JSON. This is unlike the malformed but valid text above, which still gives a message.
TEST(ClassDecoders, PayloadThatIsNotUtf8DoesNotParseAsAnEnvelope)
{
    auto decoded = YFProtocol::Deserialize(BufferOf(EnvelopeBytes(1, 111, 0, 0, "{\"message\":\"\xff\"}")), false);
    EXPECT_TRUE(decoded.empty());
}

TEST(FailurePaths, UnknownTypeIsPrintedOnBothPaths)
{
    std::shared_ptr<DataBuffer> encoded;
    EXPECT_EQ(Printed([&] { encoded = YFProtocol::Serialize(Header(2, 1), false); }), "unkonwn cmd type 2");
    EXPECT_EQ(encoded, nullptr);
    YFProtocol::MessageList decoded;
    // The complaint shows the type as received: 300 and not 44, which is what its low eight bits
    // would give.
    EXPECT_EQ(Printed([&] { decoded = YFProtocol::Deserialize(BufferOf(HeaderOnlyEnvelope(300, 1, 0, 0)), false); }),
              "unkonwn cmd type 300");
    EXPECT_TRUE(decoded.empty());
}

TEST(FailurePaths, EmptyPointersAndBadSizesGiveNothing)
{
    EXPECT_EQ(YFProtocol::Serialize(nullptr, true), nullptr);
    EXPECT_TRUE(YFProtocol::Deserialize(nullptr, true).empty());

    auto negative = BufferOf(kFirst);
    // Only the size is changed, so the bytes are still present and the refusal comes from the
    // negative size alone.
    negative->size = -4;
    YFProtocol::MessageList decoded;
    EXPECT_EQ(Printed([&] { decoded = YFProtocol::Deserialize(negative, false); }), "invalid buffer size -4");
    EXPECT_TRUE(decoded.empty());
    negative->size = static_cast<int32_t>(kFirst.size());  // the destructor frees the block either way

    auto missing = std::make_shared<DataBuffer>();
    missing->size = 10;
    EXPECT_TRUE(YFProtocol::Deserialize(missing, true).empty());
    missing->size = 0;
}

TEST(StreamReading, KeepsTheCutTailForTheNextRead)
{
    const std::string stream = Delimited(kFirst) + Delimited(kSecond) + Delimited(kThird);
    // Cut the stream at every byte: the two reads together always give the
    // three messages, and the first read consumes only whole envelopes.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        // If the cut falls one byte after the first envelope, the first read gives one message and
        // consumed stops at that envelope's end. The second read then starts with the leftover
        // byte and finds the other two.
        size_t consumed = 0;
        auto first = YFProtocol::DeserializeAvailable(stream.data(), cut, consumed);
        ASSERT_LE(consumed, cut);
        std::string rest = stream.substr(consumed);
        size_t consumedRest = 0;
        auto second = YFProtocol::DeserializeAvailable(rest.data(), rest.size(), consumedRest);
        // The rest always ends on an envelope boundary, so nothing may remain after the second
        // read.
        EXPECT_EQ(consumedRest, rest.size());
        EXPECT_EQ(first.size() + second.size(), 3u) << "cut at " << cut;
    }
}

TEST(StreamReading, SkipsAnUnreadableEnvelopeAndGivesUpOnLostFraming)
{
    // The length prefix of this envelope is right and only its content is bad, so the reader can
    // step over it and still find the third. Deserialize with delimited set stops at the same
    // bytes.
    const std::string bad = Delimited(std::string("\x0a\xff", 2));
    std::string stream = Delimited(kFirst) + bad + Delimited(kThird);
    size_t consumed = 0;
    // Starts as true so that the check below proves the call itself cleared it.
    bool broken = true;
    YFProtocol::MessageList messages;
    Printed([&] { messages = YFProtocol::DeserializeAvailable(stream.data(), stream.size(), consumed, &broken); });
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(consumed, stream.size());
    EXPECT_FALSE(broken);

    // After such a prefix there is no telling where the next envelope begins. The second entry
    // swaps the one-byte prefix for ff ff ff ff 0f, which is 4294967295, well over 2147483647. The
    // third decodes to 1 + 16 * 2097152 = 33554433, one byte over 32 MiB.
    const std::string lostFraming[] = {
        std::string(11, '\xff'),      // a varint longer than ten bytes
        Delimited(std::string(10, 'x')).replace(0, 1, "\xff\xff\xff\xff\x0f"),  // above INT32_MAX
        "\x81\x80\x80\x10",           // 32 MiB: more than a stream reader waits for
    };
    for (const std::string& tail : lostFraming) {
        stream = Delimited(kFirst) + tail;
        Printed([&] { messages = YFProtocol::DeserializeAvailable(stream.data(), stream.size(), consumed, &broken); });
        EXPECT_EQ(messages.size(), 1u);
        // Lost framing uses up the whole input, so a caller has no tail to keep, and broken is
        // what tells this apart from a clean end. The message before the damage is still
        // delivered.
        EXPECT_EQ(consumed, stream.size());
        EXPECT_TRUE(broken);
    }
}

TEST(CodecChoice, OlderCodecGetsTheCallsAndDelimitedHasNoEffect)
{
    auto message = Header(1, 2);
    // Made by the newer codec before the switch, so that the older one has a real buffer to
    // receive and the last checks have bytes to compare with.
    auto buffer = YFProtocol::Serialize(message, true);

    // The record outlives a single call, so it is cleared first to make the counts below start
    // from zero.
    ZRKTProtocol::ClearRecord();
    DifferentProtocol::SetNewVersion(false);
    EXPECT_EQ(DifferentProtocol::Serialize(message, true), nullptr);
    EXPECT_EQ(DifferentProtocol::Serialize(message, false), nullptr);
    EXPECT_TRUE(DifferentProtocol::Deserialize("peer", buffer, true).empty());
    EXPECT_TRUE(DifferentProtocol::Deserialize("peer", buffer, false).empty());
    // This is a copy, so the last check has to ask for the record again to see later calls.
    ZRKTProtocol::Record record = ZRKTProtocol::Recorded();
    EXPECT_EQ(record.frameToBufferCalls, 2);
    EXPECT_EQ(record.bufferToFrameCalls, 2);
    EXPECT_EQ(record.lastMessage, message);
    EXPECT_EQ(record.lastText, "peer");
    // Compares pointers, not bytes: the older codec must be handed the very buffer the caller
    // passed.
    EXPECT_EQ(record.lastBuffer, buffer);

    // The choice of codec stays in force between calls, so the test ends with the newer one
    // selected. The count still being 2 at the end shows that the newer path does not go through
    // the older codec.
    DifferentProtocol::SetNewVersion(true);
    EXPECT_EQ(BytesOf(DifferentProtocol::Serialize(message, true)), BytesOf(buffer));
    EXPECT_EQ(DifferentProtocol::Deserialize("ignored", buffer, true).size(), 1u);
    EXPECT_EQ(ZRKTProtocol::Recorded().frameToBufferCalls, 2);
}

}  // namespace
