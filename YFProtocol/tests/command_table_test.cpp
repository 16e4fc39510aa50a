// Walks every command pair of the data file in both directions: envelopes
// written by the protobuf runtime are decoded into the listed class with
// every key read, and objects of the listed class are encoded to exactly
// the listed keys and JSON types.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "YFProtocol/YFProtocol.h"
#include "YFProtocol/quorvel_channel.pb.h"
#include "YFProtocol/tests/CommandData.h"
#include "YFProtocol/tests/MessageClasses.h"

using namespace yfprotocol_test;

namespace {

constexpr char kHeaderOnly[] = "header only";
constexpr int32_t kHeaderWord = 0x1234;
constexpr int64_t kEnvelopeTimestamp = 7000000001LL;

struct Case {
    CommandPair pair;
    int32_t num;  // the concrete number (pairs of "*" are tried with several)
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << "(" << c.pair.type << ", " << c.num << ") " << c.pair.encodes << " / " << c.pair.decodes;
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const CommandPair& pair : CommandData::LoadFromSourceTree().pairs) {
        if (pair.anyNumber) {
            for (int32_t num : {0, 1, 2, 101, 127, -3})
                cases.push_back({pair, num});
        } else {
            cases.push_back({pair, pair.num});
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    const int32_t num = info.param.num;
    return "type" + std::to_string(info.param.pair.type) + "_num" + (num < 0 ? "minus" : "")
           + std::to_string(num < 0 ? -num : num);
}

std::shared_ptr<SDK_Message::MessageHeader> DecodeOne(const std::string& envelope)
{
    auto messages = YFProtocol::Deserialize(BufferOf(envelope), false);
    if (messages.size() != 1)
        return nullptr;
    return messages.front();
}

// The payload an object of className gives when sent under its own command.
Json::Value ReencodedPayload(const CommandData& data, const std::string& className,
                             std::shared_ptr<SDK_Message::MessageHeader> message)
{
    const CommandPair* home = data.HomePair(className);
    if (home == nullptr)
        return Json::Value("<no command encodes " + className + ">");
    message->cmdType = static_cast<int8_t>(home->type);
    message->cmdNum = static_cast<int8_t>(home->num);
    libshareprotocol::proto::QuorvelMessage envelope;
    if (!envelope.ParseFromString(BytesOf(YFProtocol::Serialize(message, false))))
        return Json::Value("<not an envelope>");
    return ParseJson(envelope.payload());
}

class CommandTableTest : public testing::TestWithParam<Case> {
protected:
    const CommandData& data = CommandData::LoadFromSourceTree();
};

TEST_P(CommandTableTest, DecodesListedClassAndReadsEveryKey)
{
    const Case& c = GetParam();
    const Json::Value sample = data.Sample(c.pair.decodes);
    const std::string text = StyledText(sample);
    auto message = DecodeOne(EnvelopeBytes(c.pair.type, c.num, kHeaderWord, kEnvelopeTimestamp, text));
    ASSERT_NE(message, nullptr);

    EXPECT_EQ(MessageClassName(*message), c.pair.decodes);
    EXPECT_EQ(message->headerMark, 60);
    EXPECT_EQ(message->cmdType, static_cast<int8_t>(c.pair.type));
    EXPECT_EQ(message->cmdNum, static_cast<int8_t>(c.num));
    EXPECT_EQ(message->headerWord, kHeaderWord);
    EXPECT_EQ(message->rawPayload, text);
    // Header-only commands take the timestamp from the payload, every class
    // decoder from the envelope.
    EXPECT_EQ(message->timestamp, c.pair.decodes == kHeaderOnly ? sample["timestamp"].asInt64()
                                                                : kEnvelopeTimestamp);

    if (c.pair.decodes == "SDK_AVStream::ViewClientMessage") {
        auto* view = dynamic_cast<SDK_AVStream::ViewClientMessage*>(message.get());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->bitrate, sample["bitrate"].asInt());
    } else {
        // Compared as text: the reader keeps large integers as unsigned.
        EXPECT_EQ(StyledText(ReencodedPayload(data, c.pair.decodes, message)), text);
    }
}

TEST_P(CommandTableTest, EncodesExactlyTheListedKeys)
{
    const Case& c = GetParam();
    std::shared_ptr<SDK_Message::MessageHeader> message;
    Json::Value expected;
    if (c.pair.encodes == kHeaderOnly) {
        // Any class may be sent under a header-only command: take the one
        // this command decodes, filled.
        message = DecodeOne(EnvelopeBytes(c.pair.type, c.num, 0, kEnvelopeTimestamp,
                                          StyledText(data.Sample(c.pair.decodes))));
        ASSERT_NE(message, nullptr);
        expected["timestamp"] = Json::Value(static_cast<Json::Int64>(message->timestamp));
    } else {
        const CommandPair* home = data.HomePair(c.pair.encodes);
        ASSERT_NE(home, nullptr) << c.pair.encodes;
        expected = data.Sample(c.pair.encodes);
        message = DecodeOne(EnvelopeBytes(home->type, home->num, 0, 0, StyledText(expected)));
        ASSERT_NE(message, nullptr);
    }
    message->cmdType = static_cast<int8_t>(c.pair.type);
    message->cmdNum = static_cast<int8_t>(c.num);
    message->headerWord = kHeaderWord;

    const std::string plain = BytesOf(YFProtocol::Serialize(message, false));
    libshareprotocol::proto::QuorvelMessage envelope;
    ASSERT_TRUE(envelope.ParseFromString(plain));
    EXPECT_EQ(envelope.headermark(), 60);
    EXPECT_EQ(envelope.cmdtype(), c.pair.type);
    EXPECT_EQ(envelope.cmdnum(), static_cast<int8_t>(c.num));
    EXPECT_EQ(envelope.headerword(), kHeaderWord);
    EXPECT_EQ(envelope.timestamp(), message->timestamp);
    EXPECT_EQ(envelope.payload(), StyledText(expected));
    EXPECT_EQ(plain, EnvelopeBytes(envelope.cmdtype(), envelope.cmdnum(), kHeaderWord,
                                   message->timestamp, envelope.payload()))
        << "fields not in number order, or a zero field written";

    EXPECT_EQ(BytesOf(YFProtocol::Serialize(message, true)), Delimited(plain));
}

// Class encoders take their class and classes derived from it; header-only
// encoders take any message.
TEST_P(CommandTableTest, EncodesOnlyObjectsOfItsClass)
{
    const Case& c = GetParam();
    const MessageClass* encodes = FindMessageClass(c.pair.encodes);
    ASSERT_NE(encodes, nullptr);
    const bool anyClass = c.pair.encodes == kHeaderOnly;
    for (const MessageClass& other : AllMessageClasses()) {
        auto message = other.create();
        message->cmdType = static_cast<int8_t>(c.pair.type);
        message->cmdNum = static_cast<int8_t>(c.num);
        const bool accepted = YFProtocol::Serialize(message, false) != nullptr;
        EXPECT_EQ(accepted, anyClass || encodes->isInstance(*message)) << other.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPair, CommandTableTest, testing::ValuesIn(AllCases()), CaseName);

// No table holds a number the data file does not list: such numbers are
// refused on both paths, with the complaint printed (except on receipt for
// the families that stay silent).
TEST(CommandTableCoverage, NumbersNotListedAreUnknownBothWays)
{
    const CommandData& data = CommandData::LoadFromSourceTree();
    for (int32_t type = -1; type <= 16; ++type) {
        for (int32_t num = -2; num <= 127; ++num) {
            if (data.Knows(type, num))
                continue;
            const bool typeKnown = data.KnowsType(type);
            const std::string complaint = typeKnown ? "unkonwn cmd num: " + std::to_string(num)
                                                    : "unkonwn cmd type " + std::to_string(type);
            auto message = std::make_shared<SDK_Message::MessageHeader>();
            message->cmdType = static_cast<int8_t>(type);
            message->cmdNum = static_cast<int8_t>(num);

            testing::internal::CaptureStdout();
            auto encoded = YFProtocol::Serialize(message, true);
            std::fflush(stdout);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), complaint) << type << "/" << num;
            EXPECT_EQ(encoded, nullptr) << type << "/" << num;

            const bool silent = typeKnown && data.silentUnknownOnReceipt.count(type) != 0;
            testing::internal::CaptureStdout();
            auto decoded = YFProtocol::Deserialize(
                BufferOf(EnvelopeBytes(type, num, 0, 0, "{}\n")), false);
            std::fflush(stdout);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), silent ? "" : complaint)
                << type << "/" << num;
            EXPECT_TRUE(decoded.empty()) << type << "/" << num;
        }
    }
}

}  // namespace
