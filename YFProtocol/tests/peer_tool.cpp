// The codec's side of the Python peer test (protobuf_peer.py).
//
//   peer_tool encode DATAFILE
//       writes, delimited, one envelope per command pair of the data file
//       (a few numbers for the "*" pairs), from an object with every key
//       filled; header word -(i+1) and timestamp 2^40+i for the i-th.
//   peer_tool decode delimited|plain
//       decodes standard input and prints one JSON line per message: its
//       class, header fields, raw payload, and its keys as this codec
//       writes them back (under the class's own command).
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include <json/writer.h>

#include "YFProtocol/YFProtocol.h"
#include "YFProtocol/quorvel_channel.pb.h"
#include "YFProtocol/tests/CommandData.h"
#include "YFProtocol/tests/MessageClasses.h"

using namespace yfprotocol_test;

namespace {

constexpr char kHeaderOnly[] = "header only";
constexpr int32_t kAnyNumbers[] = {0, 1, 101, 127};

std::shared_ptr<SDK_Message::MessageHeader> DecodeOne(int32_t type, int32_t num, const Json::Value& payload)
{
    auto decoded = YFProtocol::Deserialize(BufferOf(EnvelopeBytes(type, num, 0, 0, StyledText(payload))), false);
    return decoded.size() == 1 ? decoded.front() : nullptr;
}

int Encode(const std::string& dataFile)
{
    const CommandData& data = CommandData::Load(dataFile);
    std::string stream;
    int index = 0;
    for (const CommandPair& pair : data.pairs) {
        std::vector<int32_t> numbers;
        if (pair.anyNumber)
            numbers.assign(std::begin(kAnyNumbers), std::end(kAnyNumbers));
        else
            numbers.push_back(pair.num);
        for (int32_t num : numbers) {
            std::shared_ptr<SDK_Message::MessageHeader> message;
            if (pair.encodes == kHeaderOnly) {
                message = std::make_shared<SDK_Message::MessageHeader>();
            } else {
                if (const CommandPair* home = data.HomePair(pair.encodes))
                    message = DecodeOne(home->type, home->num, data.Sample(pair.encodes));
            }
            if (!message) {
                std::cerr << "cannot make a " << pair.encodes << "\n";
                return 1;
            }
            message->cmdType = static_cast<int8_t>(pair.type);
            message->cmdNum = static_cast<int8_t>(num);
            message->headerWord = -(index + 1);
            message->timestamp = (int64_t(1) << 40) + index;
            auto buffer = YFProtocol::Serialize(message, true);
            if (!buffer) {
                std::cerr << "refused (" << pair.type << ", " << num << ")\n";
                return 1;
            }
            stream += BytesOf(buffer);
            ++index;
        }
    }
    std::fwrite(stream.data(), 1, stream.size(), stdout);
    return 0;
}

// The message's keys as this codec writes them under its class's command
// (the header fields are already printed, so the object may be changed).
Json::Value WrittenBack(const CommandData& data, const std::string& className,
                        const std::shared_ptr<SDK_Message::MessageHeader>& message)
{
    if (auto* view = dynamic_cast<const SDK_AVStream::ViewClientMessage*>(message.get())) {
        Json::Value keys(Json::objectValue);
        keys["bitrate"] = view->bitrate;
        return keys;
    }
    const CommandPair* home = data.HomePair(className);
    if (home == nullptr)
        return Json::Value();
    message->cmdType = static_cast<int8_t>(home->type);
    message->cmdNum = static_cast<int8_t>(home->num);
    auto buffer = YFProtocol::Serialize(message, false);
    libshareprotocol::proto::QuorvelMessage envelope;
    if (!buffer || !envelope.ParseFromString(BytesOf(buffer)))
        return Json::Value();
    return ParseJson(envelope.payload());
}

int Decode(const std::string& framing, const std::string& dataFile)
{
    const CommandData& data = CommandData::Load(dataFile);
    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    // The codec's complaints come first, on a line of their own.
    auto messages = YFProtocol::Deserialize(BufferOf(input), framing == "delimited");
    std::fflush(stdout);
    std::printf("\n");
    Json::FastWriter writer;
    for (const auto& message : messages) {
        Json::Value line;
        const std::string className = MessageClassName(*message);
        line["class"] = className;
        line["headerMark"] = message->headerMark;
        line["cmdType"] = message->cmdType;
        line["cmdNum"] = message->cmdNum;
        line["headerWord"] = message->headerWord;
        line["timestamp"] = static_cast<Json::Int64>(message->timestamp);
        line["rawPayload"] = message->rawPayload;
        line["keys"] = WrittenBack(data, className, message);
        std::printf("%s", writer.write(line).c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "encode" && argc == 3)
        return Encode(argv[2]);
    if (mode == "decode" && argc == 4)
        return Decode(argv[2], argv[3]);
    std::cerr << "usage: peer_tool encode DATAFILE | decode delimited|plain DATAFILE\n";
    return 2;
}
