// Encode and decode through the codec's tables next to the floor: the same
// JSON built and written directly with jsoncpp and the same envelope with
// protobuf-lite, no dispatch. Prints each pair's ratio at the end.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include "YFProtocol/LengthPrefix.h"
#include "YFProtocol/YFProtocol.h"
#include "YFProtocol/quorvel_channel.pb.h"
#include "shared/messages/MultiPictureMessages.h"
#include "shared/messages/SessionMessages.h"

namespace {

using Envelope = libshareprotocol::proto::QuorvelMessage;

// The samples use fixed timestamps so that each run handles the same bytes. Type 1 with number 2
// is a header-only session command.
std::shared_ptr<SDK_Message::MessageHeader> HeaderOnly()
{
    auto message = std::make_shared<SDK_Message::MessageHeader>();
    message->cmdType = 1;
    message->cmdNum = 2;
    message->timestamp = 1700000000123LL;
    return message;
}

// Type and number must select the codec for this class, here row 114 of the session table, or
// Serialize returns an empty pointer and the decode benchmarks have no buffer to read.
std::shared_ptr<SDK_Session::DeviceReportMessage> DeviceReport()
{
    auto message = std::make_shared<SDK_Session::DeviceReportMessage>();
    message->cmdType = 1;
    message->cmdNum = 114;
    message->timestamp = 1700000000123LL;
    message->connected = true;
    message->device.identity = "8c1f64a2-1b4e-4c55-9d0a-6f1e2b3c4d5e";
    message->device.name = "Meeting room tablet";
    message->device.type = 2;
    message->device.protoVersion = 60;
    message->device.deviceVersion = "3.3.0";
    // Gives the pairs (1,0), (2,1), (3,2), (4,0), (5,1), (6,2).
    for (int i = 0; i < 6; ++i)
        message->device.functions.push_back({i + 1, i % 3});
    return message;
}

// pictureCount is set by hand and has to match the loop below. The 31 fixed characters plus one
// digit give each md5 the usual 32.
std::shared_ptr<SDK_MultiPicture::UploadRequestMessage> PictureList()
{
    auto message = std::make_shared<SDK_MultiPicture::UploadRequestMessage>();
    message->cmdType = 14;
    message->cmdNum = 2;
    message->timestamp = 1700000000123LL;
    message->pictureCount = 8;
    for (int i = 0; i < 8; ++i) {
        message->pictures.push_back({8000 + i, "http://192.0.2.10:8000/pictures/IMG_" + std::to_string(1000 + i) + ".jpg",
                                     4.0, "d41d8cd98f00b204e9800998ecf8427" + std::to_string(i)});
    }
    return message;
}

// ---- the floor: direct jsoncpp and protobuf-lite, the same bytes --------

Json::Value HeaderOnlyJson(const SDK_Message::MessageHeader& m)
{
    Json::Value root;
    root["timestamp"] = Json::Value(static_cast<Json::Int64>(m.timestamp));
    return root;
}

// Device members go straight into the root next to "connected", the same flat form the session
// table describes. To keep the comparison fair, a key added to that table has to be added here and
// in ReadDevice too.
Json::Value DeviceReportJson(const SDK_Session::DeviceReportMessage& m)
{
    Json::Value root;
    root["identity"] = m.device.identity;
    root["name"] = m.device.name;
    root["type"] = m.device.type;
    root["protoVersion"] = m.device.protoVersion;
    root["deviceVersion"] = m.device.deviceVersion;
    // The member starts as null, and the first append turns it into an array.
    Json::Value& functions = root["functions"];
    for (const auto& f : m.device.functions) {
        Json::Value item;
        item["type"] = f.type;
        item["state"] = f.state;
        functions.append(std::move(item));
    }
    root["connected"] = m.connected;
    return root;
}

Json::Value PictureListJson(const SDK_MultiPicture::UploadRequestMessage& m)
{
    Json::Value root;
    root["pictureCount"] = m.pictureCount;
    Json::Value& pictures = root["pictures"];
    for (const auto& p : m.pictures) {
        Json::Value item;
        item["port"] = p.port;
        item["uri"] = p.uri;
        item["maxZoomIn"] = p.maxZoomIn;
        item["md5"] = p.md5;
        pictures.append(std::move(item));
    }
    return root;
}

// Builds the delimited form that Serialize gives with its second argument true: a varint length,
// then the envelope, in one allocation of exactly the right size. For a body of 300 bytes the
// prefix takes 2, since each varint byte holds 7 bits, and the buffer gets 302.
std::shared_ptr<DataBuffer> FloorWrap(const SDK_Message::MessageHeader& m, const Json::Value& root)
{
    Json::StyledWriter writer;
    Envelope envelope;
    envelope.set_headermark(60);
    envelope.set_cmdtype(m.cmdType);
    envelope.set_cmdnum(m.cmdNum);
    envelope.set_headerword(m.headerWord);
    envelope.set_timestamp(m.timestamp);
    envelope.set_payload(writer.write(root));
    // This call also stores the computed sizes inside the envelope, and
    // SerializeWithCachedSizesToArray relies on them. No field may be changed between the two.
    const size_t body = envelope.ByteSizeLong();
    const size_t prefix = yfprotocol::LengthPrefixSize(static_cast<uint32_t>(body));
    auto buffer = std::make_shared<DataBuffer>(static_cast<int32_t>(prefix + body));
    auto* out = reinterpret_cast<uint8_t*>(buffer->data);
    // The return value is the number of prefix bytes written, so out now points to where the body
    // begins.
    out += yfprotocol::WriteLengthPrefix(static_cast<uint32_t>(body), out);
    envelope.SerializeWithCachedSizesToArray(out);
    return buffer;
}

// Undoes FloorWrap for one envelope: fills the header members of a new message and leaves the
// parsed payload in root, from which the caller reads the class's own fields. Results of the read
// and parse calls are not checked, so the buffer must hold one complete delimited envelope, as
// those made by Serialize in this benchmark do.
template <class Message>
std::shared_ptr<Message> FloorUnwrap(const std::shared_ptr<DataBuffer>& buffer, Json::Value& root)
{
    uint32_t length = 0;
    size_t prefix = 0;
    const auto* data = reinterpret_cast<const uint8_t*>(buffer->data);
    yfprotocol::ReadLengthPrefix(data, static_cast<size_t>(buffer->size), length, prefix);
    Envelope envelope;
    envelope.ParseFromArray(data + prefix, static_cast<int>(length));
    auto message = std::make_shared<Message>();
    message->headerMark = static_cast<uint8_t>(envelope.headermark());
    message->cmdType = static_cast<int8_t>(envelope.cmdtype());
    message->cmdNum = static_cast<int8_t>(envelope.cmdnum());
    message->headerWord = envelope.headerword();
    message->timestamp = envelope.timestamp();
    // Moving takes the text out of the local envelope without a copy, so the parse below has to
    // read it from the message.
    message->rawPayload = std::move(*envelope.mutable_payload());
    Json::Reader reader;
    // The last argument tells the reader not to collect comments, the same setting
    // ParsePayloadText uses.
    reader.parse(message->rawPayload, root, false);
    return message;
}

std::shared_ptr<SDK_Message::MessageHeader> FloorDecodeHeaderOnly(const std::shared_ptr<DataBuffer>& buffer)
{
    Json::Value root;
    auto m = FloorUnwrap<SDK_Message::MessageHeader>(buffer, root);
    // The timestamp in the payload replaces the one FloorUnwrap took from the envelope.
    m->timestamp = root["timestamp"].asInt64();
    return m;
}

// Takes the root itself because the device's keys are not nested. Through the const reference a
// missing key reads as null, which becomes an empty string or 0, while a value that cannot be
// converted makes jsoncpp throw.
void ReadDevice(const Json::Value& root, SDK_Session::DeviceInfo& device)
{
    device.identity = root["identity"].asString();
    device.name = root["name"].asString();
    device.type = root["type"].asInt();
    device.protoVersion = root["protoVersion"].asInt();
    device.deviceVersion = root["deviceVersion"].asString();
    for (const Json::Value& item : root["functions"]) {
        device.functions.emplace_back();
        device.functions.back().type = item["type"].asInt();
        device.functions.back().state = item["state"].asInt();
    }
}

std::shared_ptr<SDK_Message::MessageHeader> FloorDecodeDeviceReport(const std::shared_ptr<DataBuffer>& buffer)
{
    Json::Value root;
    auto m = FloorUnwrap<SDK_Session::DeviceReportMessage>(buffer, root);
    ReadDevice(root, m->device);
    m->connected = root["connected"].asBool();
    return m;
}

std::shared_ptr<SDK_Message::MessageHeader> FloorDecodePictureList(const std::shared_ptr<DataBuffer>& buffer)
{
    Json::Value root;
    auto m = FloorUnwrap<SDK_MultiPicture::UploadRequestMessage>(buffer, root);
    m->pictureCount = root["pictureCount"].asInt();
    // Each element is created in the list first and filled through a reference, so no finished
    // picture has to be copied in.
    for (const Json::Value& item : root["pictures"]) {
        m->pictures.emplace_back();
        auto& p = m->pictures.back();
        p.port = item["port"].asInt();
        p.uri = item["uri"].asString();
        p.maxZoomIn = item["maxZoomIn"].asDouble();
        p.md5 = item["md5"].asString();
    }
    return m;
}

// ---- benchmarks ----------------------------------------------------------

template <class Make>
void CodecEncode(benchmark::State& state, Make make)
{
    // Built once, outside the timed loop. The base-class pointer hides the concrete type, so
    // Serialize has to find the codec from the command type and number, and that lookup is part of
    // the measured time.
    std::shared_ptr<SDK_Message::MessageHeader> message = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(YFProtocol::Serialize(message, true));
}

// Here auto keeps the concrete message type, which toJson needs. Building the JSON tree happens
// inside the loop, because the codec's time includes that work too.
template <class Make, class ToJson>
void FloorEncode(benchmark::State& state, Make make, ToJson toJson)
{
    auto message = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(FloorWrap(*message, toJson(*message)));
}

// The input is encoded once before timing starts; the measured part covers reading the prefix,
// parsing the envelope and the JSON, and filling the message.
template <class Make>
void CodecDecode(benchmark::State& state, Make make)
{
    auto buffer = YFProtocol::Serialize(make(), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(YFProtocol::Deserialize(buffer, true));
}

// Starts from the same Serialize output as CodecDecode, so both sides decode identical bytes.
template <class Make, class Decode>
void FloorDecode(benchmark::State& state, Make make, Decode decode)
{
    auto buffer = YFProtocol::Serialize(make(), true);
    for (auto _ : state) {
        // The codec returns a list; so does the floor.
        YFProtocol::MessageList messages;
        messages.push_back(decode(buffer));
        benchmark::DoNotOptimize(messages);
    }
}

// Each line registers a benchmark named function/case, for example "CodecEncode/HeaderOnly".
// PrintRatios puts these names together again from strings, so a renamed or added case must be
// entered there as well.
BENCHMARK_CAPTURE(CodecEncode, HeaderOnly, HeaderOnly);
BENCHMARK_CAPTURE(FloorEncode, HeaderOnly, HeaderOnly, HeaderOnlyJson);
BENCHMARK_CAPTURE(CodecDecode, HeaderOnly, HeaderOnly);
BENCHMARK_CAPTURE(FloorDecode, HeaderOnly, HeaderOnly, FloorDecodeHeaderOnly);
BENCHMARK_CAPTURE(CodecEncode, DeviceReport, DeviceReport);
BENCHMARK_CAPTURE(FloorEncode, DeviceReport, DeviceReport, DeviceReportJson);
BENCHMARK_CAPTURE(CodecDecode, DeviceReport, DeviceReport);
BENCHMARK_CAPTURE(FloorDecode, DeviceReport, DeviceReport, FloorDecodeDeviceReport);
BENCHMARK_CAPTURE(CodecEncode, PictureList, PictureList);
BENCHMARK_CAPTURE(FloorEncode, PictureList, PictureList, PictureListJson);
BENCHMARK_CAPTURE(CodecDecode, PictureList, PictureList);
BENCHMARK_CAPTURE(FloorDecode, PictureList, PictureList, FloorDecodePictureList);

// Keeps each run's time per iteration and prints codec / floor ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Keeps the usual console table; the loop below only records times on the side.
        ConsoleReporter::ReportRuns(runs);
        // The median of repeated runs when there are repetitions, else the
        // one run.
        for (const Run& run : runs) {
            // With 7 repetitions the single runs carry repetitions = 7 and are passed over, and
            // the median aggregate is stored instead. run_name leaves out the aggregate's suffix,
            // so both cases use the same key.
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                nanoseconds_[run.run_name.str()] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                nanoseconds_[run.run_name.str()] = run.GetAdjustedCPUTime();
        }
    }

    // Reads what ReportRuns has stored, so it has to be called after the benchmarks have run. A
    // codec time of 1500 against a floor of 1000 prints as 1.500x.
    void PrintRatios() const
    {
        std::printf("\n%-26s %12s %12s %8s\n", "direction/message", "codec ns", "floor ns", "ratio");
        for (const char* direction : {"Encode", "Decode"}) {
            for (const char* message : {"HeaderOnly", "DeviceReport", "PictureList"}) {
                const auto codec = nanoseconds_.find(std::string("Codec") + direction + "/" + message);
                const auto floor = nanoseconds_.find(std::string("Floor") + direction + "/" + message);
                // A pair is left out when either half did not run, for instance because a filter
                // on the command line excluded it.
                if (codec == nanoseconds_.end() || floor == nanoseconds_.end())
                    continue;
                std::printf("%-26s %12.0f %12.0f %7.3fx\n", (std::string(direction) + "/" + message).c_str(),
                            codec->second, floor->second, codec->second / floor->second);
            }
        }
    }

private:
    // Keyed by run name; a later result under the same name replaces the earlier one.
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Medians of several runs unless told otherwise: the machines this runs
    // on are shared.
    std::vector<char*> args(argv, argv + argc);
    // args keeps a bare pointer into this string, so it must stay alive and unchanged while the
    // library reads the arguments.
    std::string repetitions = "--benchmark_repetitions=7";
    bool told = false;
    // rfind with position 0 matches only at the start of an argument, so
    // "--benchmark_repetitions=3" counts as told whatever its number.
    for (int i = 1; i < argc; ++i)
        told = told || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (!told)
        args.push_back(repetitions.data());
    // Counted after the possible push_back. Initialize removes the flags it recognises and lowers
    // count to match, hence the pointer to a variable.
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
