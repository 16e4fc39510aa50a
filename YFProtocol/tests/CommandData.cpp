/*
 * Supplies tests with the table of known commands and with sample payloads derived from it. Load
 * reads a JSON description once per path; Sample then walks the keys of a class and makes a
 * repeatable value for each, going into records where a type refers to one. The free functions at
 * the end build envelopes and buffers directly with protobuf and jsoncpp, so expected bytes do not
 * depend on the codec's tables.
 */
#include "YFProtocol/tests/CommandData.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <json/reader.h>
#include <json/writer.h>

#include "YFProtocol/quorvel_channel.pb.h"

namespace yfprotocol_test {

namespace {

// Marks with a special meaning in the data file: a command row for any number, a key whose record
// is merged into its parent, and the start of a type that names a list's record.
constexpr char kAnyNumber[] = "*";
constexpr char kFlattenKey[] = "@flatten";
constexpr char kListPrefix[] = "list of ";

// Derives a repeatable number from the key's text, so different keys usually get different values.
// "id" hashes to 105 * 31 + 100 = 3355; 3355 % 50 + 2 gives 7, and salt 1 raises it to 14. The
// unsigned cast keeps h from going negative on non-ASCII bytes.
int KeyNumber(const std::string& key, int salt)
{
    int h = 0;
    for (char c : key)
        h = (h * 31 + static_cast<unsigned char>(c)) % 9973;
    return h % 50 + 2 + salt * 7;
}

}  // namespace

// Returned references stay valid for the rest of the program: entries are not erased, and std::map
// does not move its elements when others are added. A file that cannot be read or parsed ends the
// test process at once.
const CommandData& CommandData::Load(const std::string& path)
{
    static std::map<std::string, CommandData> loaded;
    auto found = loaded.find(path);
    if (found != loaded.end())
        return found->second;

    std::ifstream in(path);
    Json::Value root;
    Json::Reader reader;
    if (!in || !reader.parse(in, root)) {
        std::cerr << "cannot read command data " << path << "\n";
        std::abort();
    }
    CommandData data;
    data.classes_ = root["classes"];
    data.records_ = root["records"];
    for (const Json::Value& type : root["silent_unknown_on_receipt"])
        data.silentUnknownOnReceipt.insert(type.asInt());
    for (const Json::Value& row : root["commands"]) {
        CommandPair pair;
        pair.type = row[0].asInt();
        pair.anyNumber = row[1].isString() && row[1].asString() == kAnyNumber;
        // Rows for any number store 0 here, so anyNumber has to be tested before num means
        // anything.
        pair.num = pair.anyNumber ? 0 : row[1].asInt();
        pair.encodes = row[2].asString();
        pair.decodes = row[3].asString();
        data.pairs.push_back(pair);
    }
    return loaded.emplace(path, std::move(data)).first->second;
}

// Without ZR_SOURCE_DIR the path is relative to the current directory, so tests must then be
// started from the top of the source tree.
const CommandData& CommandData::LoadFromSourceTree()
{
    const char* source = std::getenv("ZR_SOURCE_DIR");
    return Load(std::string(source ? source : ".") + "/YFProtocol/tests/data/command_pairs.json");
}

// An unknown name gives a null value and adds nothing, since the lookup is const.
const Json::Value& CommandData::ClassKeys(const std::string& className) const
{
    return classes_[className];
}

const Json::Value& CommandData::RecordKeys(const std::string& recordName) const
{
    return records_[recordName];
}

// For key "id" with salt 0, n is 7 and signedN is -7 because odd numbers are negated. That gives
// integer -7, number -6.75, integer list [-7, 8] and text starting with "id-7-". An unknown type
// name aborts, so a mistake in the data file cannot pass unnoticed.
Json::Value CommandData::SampleValue(const std::string& key, const std::string& type, int salt) const
{
    const int n = KeyNumber(key, salt);
    const int signedN = (n % 2 != 0) ? -n : n;
    if (type == "integer")
        return Json::Value(signedN);
    // Starts above the 32-bit range, so a value cut to 32 bits somewhere would come out different.
    if (type == "integer64")
        return Json::Value(static_cast<Json::Int64>(5000000000LL + n));
    if (type == "number")
        return Json::Value(signedN + 0.25);
    if (type == "text")
        return Json::Value(key + "-" + std::to_string(n) + "-\xc3\xa9");
    if (type == "boolean")
        return Json::Value(true);
    if (type == "flag")
        return Json::Value(1);
    if (type == "integer list") {
        Json::Value list(Json::arrayValue);
        list.append(signedN);
        list.append(n + 1);
        return list;
    }
    if (type.rfind(kListPrefix, 0) == 0) {
        const Json::Value& keys = records_[type.substr(std::strlen(kListPrefix))];
        Json::Value list(Json::arrayValue);
        // Two elements with different salts differ in their numbers and texts, so swapped or
        // repeated entries can be noticed.
        for (int element = 1; element <= 2; ++element) {
            Json::Value item(Json::objectValue);
            FillSample(keys, salt + element, item);
            list.append(item);
        }
        return list;
    }
    std::cerr << "unknown type in command data: " << type << "\n";
    std::abort();
}

void CommandData::FillSample(const Json::Value& keys, int salt, Json::Value& out) const
{
    for (const std::string& key : keys.getMemberNames()) {
        const std::string type = keys[key].asString();
        // For this key the value is a record name, not a type. Its members are written into the
        // same object with the same salt, matching the flattened device in session messages.
        if (key == kFlattenKey)
            FillSample(records_[type], salt, out);
        else
            out[key] = SampleValue(key, type, salt);
    }
}

Json::Value CommandData::Sample(const std::string& className, int salt) const
{
    Json::Value sample(Json::objectValue);
    FillSample(classes_[className], salt, sample);
    return sample;
}

// Finds the first command that uses the class in both directions, as a round trip needs; null when
// there is none. The pointer refers into pairs and is valid only as long as this object.
const CommandPair* CommandData::HomePair(const std::string& className) const
{
    for (const CommandPair& pair : pairs) {
        if (pair.encodes == className && pair.decodes == className)
            return &pair;
    }
    return nullptr;
}

bool CommandData::Knows(int32_t type, int32_t num) const
{
    for (const CommandPair& pair : pairs) {
        if (pair.type == type && (pair.anyNumber || pair.num == num))
            return true;
    }
    return false;
}

bool CommandData::KnowsType(int32_t type) const
{
    for (const CommandPair& pair : pairs) {
        if (pair.type == type)
            return true;
    }
    return false;
}

// Takes full 32-bit header values, so tests can build envelopes with numbers for which no command
// exists.
std::string EnvelopeBytes(int32_t type, int32_t num, int32_t headerWord, int64_t timestamp,
                          const std::string& payload, int32_t headerMark)
{
    libshareprotocol::proto::QuorvelMessage envelope;
    envelope.set_headermark(headerMark);
    envelope.set_cmdtype(type);
    envelope.set_cmdnum(num);
    envelope.set_headerword(headerWord);
    envelope.set_timestamp(timestamp);
    envelope.set_payload(payload);
    return envelope.SerializeAsString();
}

std::string Delimited(const std::string& envelope)
{
    std::string out;
    {
        // The inner scope matters: the coded stream hands back its unused buffer space when
        // destroyed, so out has its final length only after the closing brace.
        google::protobuf::io::StringOutputStream stream(&out);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.WriteVarint32(static_cast<uint32_t>(envelope.size()));
        coded.WriteString(envelope);
    }
    return out;
}

std::shared_ptr<DataBuffer> BufferOf(const std::string& bytes)
{
    auto buffer = std::make_shared<DataBuffer>(static_cast<int32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(buffer->data, bytes.data(), bytes.size());
    return buffer;
}

// A null pointer and an empty buffer both give an empty string, so a test that must tell them
// apart has to check the pointer itself.
std::string BytesOf(const std::shared_ptr<DataBuffer>& buffer)
{
    if (!buffer || buffer->size <= 0)
        return std::string();
    return std::string(buffer->data, static_cast<size_t>(buffer->size));
}

std::string StyledText(const Json::Value& value)
{
    Json::StyledWriter writer;
    return writer.write(value);
}

Json::Value ParseJson(const std::string& text)
{
    Json::Value root;
    Json::Reader reader;
    // Failure returns a text value instead of null, so a comparison with an expected object fails
    // and shows the reason.
    if (!reader.parse(text, root))
        return Json::Value("<not JSON>");
    return root;
}

}  // namespace yfprotocol_test
