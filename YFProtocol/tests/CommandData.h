#pragma once

#include <cstdint>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <json/value.h>

#include "shared/DataBuffer.h"

// The command data file (data/command_pairs.json, transcribed by hand from
// the message tables) and what tests build from it: payloads that fill
// every key of a class, and envelopes written by the protobuf runtime
// itself rather than by the codec under test.
namespace yfprotocol_test {

struct CommandPair {
    int32_t type = 0;
    int32_t num = 0;
    bool anyNumber = false;  // "*": every number of the type
    std::string encodes;     // a class name, or "header only"
    std::string decodes;
};

class CommandData {
public:
    // Reads the file; aborts the test program when it cannot.
    static const CommandData& Load(const std::string& path);
    // The file in the source tree, found through ZR_SOURCE_DIR.
    static const CommandData& LoadFromSourceTree();

    std::vector<CommandPair> pairs;
    std::set<int32_t> silentUnknownOnReceipt;

    // A payload with every key of the class (lists with two elements),
    // values chosen by key and salt so that keys differ from each other.
    Json::Value Sample(const std::string& className, int salt = 0) const;

    // A pair that encodes and decodes the class, or null.
    const CommandPair* HomePair(const std::string& className) const;

    // True when the file lists (type, num).
    bool Knows(int32_t type, int32_t num) const;
    // True when the file lists some command of the type.
    bool KnowsType(int32_t type) const;

    // The keys of a class as the file lists them, with their types.
    const Json::Value& ClassKeys(const std::string& className) const;
    const Json::Value& RecordKeys(const std::string& recordName) const;

private:
    void FillSample(const Json::Value& keys, int salt, Json::Value& out) const;
    Json::Value SampleValue(const std::string& key, const std::string& type, int salt) const;

    Json::Value classes_;
    Json::Value records_;
};

// Envelope bytes as the protobuf runtime writes them.
std::string EnvelopeBytes(int32_t type, int32_t num, int32_t headerWord, int64_t timestamp,
                          const std::string& payload, int32_t headerMark = 60);
// The envelope preceded by its length, written by the runtime's own varint
// code.
std::string Delimited(const std::string& envelope);
std::shared_ptr<DataBuffer> BufferOf(const std::string& bytes);
std::string BytesOf(const std::shared_ptr<DataBuffer>& buffer);
std::string StyledText(const Json::Value& value);
Json::Value ParseJson(const std::string& text);

}  // namespace yfprotocol_test

namespace Json {
// Readable values in test failure messages.
inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << value.toStyledString();
}
}  // namespace Json
