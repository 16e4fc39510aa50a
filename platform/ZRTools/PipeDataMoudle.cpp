/*
 * Turns the update pipe's records into messages and back in two separate layers. The
 * Package...Response methods only produce the JSON text, and PackageData then puts the key in
 * front of it; a receiver calls UnPackageData first and picks the record's unpacker by the key.
 * Reading is tolerant: a missing or wrongly typed member falls back to a default, so one bad
 * member does not cost the whole record. The class holds no state.
 */
#include "platform/ZRTools/PipeDataMoudle.h"

#include "platform/logging/Logger.h"

#include <json/json.h>

#include <cstdint>
#include <memory>
#include <sstream>

namespace {

std::string WriteCompact(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

// The payload's JSON object, or null with a log line.
bool ReadObject(const std::string& payload, Json::Value& root, const char* what)
{
    Json::CharReaderBuilder builder;
    // The records are flat objects, so 32 levels are ample, and the limit bounds the parser's
    // recursion on deeply nested input.
    builder["stackLimit"] = 32;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(payload.data(), payload.data() + payload.size(), &root, &errors);
    } catch (const Json::Exception&) {
        // Nesting past the stack limit throws instead of failing.
        parsed = false;
    }
    // Valid JSON that is not an object, such as [1] or "x", is refused too, because looking up a
    // member by name needs an object.
    if (!parsed || !root.isObject()) {
        ZRLOG(2, "PipeDataMoudle::UnPackage") << "malformed " << what << " record dropped";
        return false;
    }
    return true;
}

// A missing key reads as null, so it gives the empty string just as a number or an object does.
std::string Text(const Json::Value& root, const char* key)
{
    const Json::Value& value = root[key];
    return value.isString() ? value.asString() : std::string();
}

// Only a JSON true counts: 1 and "true" both read as false.
bool Flag(const Json::Value& root, const char* key)
{
    const Json::Value& value = root[key];
    return value.isBool() && value.asBool();
}

double Number(const Json::Value& root, const char* key)
{
    const Json::Value& value = root[key];
    return value.isNumeric() ? value.asDouble() : 0.0;
}

// Limits the value to 0..100: 140 gives 100 and -3 gives 0. A number that does not fit an int,
// such as 3000000000, gives 0 and not 100, because isInt fails before the limits apply.
int Percent(const Json::Value& root)
{
    const Json::Value& value = root["percent"];
    if (!value.isInt())
        return 0;
    const int percent = value.asInt();
    return percent < 0 ? 0 : (percent > 100 ? 100 : percent);
}

}  // namespace

// The key goes out lowest byte first whatever the machine's byte order: CheckResponse (2) becomes
// 02 00 00 00, and Invalid (-1) would become ff ff ff ff.
std::string PipeDataMoudle::PackageData(DataKey key, const std::string& payload) const
{
    const uint32_t bits = static_cast<uint32_t>(static_cast<int32_t>(key));
    std::string message;
    message.reserve(4 + payload.size());
    for (int shift = 0; shift < 32; shift += 8)
        message.push_back(static_cast<char>((bits >> shift) & 0xff));
    message += payload;
    return message;
}

// A message of exactly four bytes is a key with an empty payload. The key is not checked against
// the enumerators, so callers must expect values that DataKey does not name. `payload` must not be
// the same string as `message`, since it is cleared before the message is read.
DataKey PipeDataMoudle::UnPackageData(const std::string& message, std::string& payload) const
{
    payload.clear();
    if (message.size() < 4)
        return DataKey::Invalid;
    uint32_t bits = 0;
    // The cast to unsigned char stops a byte of 0x80 or more from being sign-extended over the
    // other bytes.
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(static_cast<unsigned char>(message[i])) << (8 * i);
    payload = message.substr(4);
    return static_cast<DataKey>(static_cast<int32_t>(bits));
}

std::string PipeDataMoudle::PackageStartConfigResponse(const StartConfig& config) const
{
    Json::Value root(Json::objectValue);
    root["appName"] = config.appName;
    root["deviceMac"] = config.deviceMac;
    root["policyId"] = config.policyId;
    root["versionCode"] = config.versionCode;
    return WriteCompact(root);
}

StartConfig PipeDataMoudle::UnPackageStartConfigResponse(const std::string& payload) const
{
    StartConfig config;
    Json::Value root;
    if (!ReadObject(payload, root, "start configuration"))
        return config;
    config.appName = Text(root, "appName");
    config.deviceMac = Text(root, "deviceMac");
    config.policyId = Text(root, "policyId");
    config.versionCode = Text(root, "versionCode");
    return config;
}

std::string PipeDataMoudle::PackagePQMOtaCheckResponse(const PQMOtaCheckDataResponse& response) const
{
    Json::Value root(Json::objectValue);
    root["hasUpdate"] = response.hasUpdate;
    root["policyId"] = response.policyId;
    root["name"] = response.name;
    root["versionCode"] = response.versionCode;
    root["updateDesc"] = response.updateDesc;
    root["existFile"] = response.existFile;
    return WriteCompact(root);
}

// Without an update the other members keep their defaults, even if the payload carries them:
// {"hasUpdate":false,"name":"x"} gives an empty name.
PQMOtaCheckDataResponse PipeDataMoudle::UnPackagePQMOtaCheckResponse(const std::string& payload) const
{
    PQMOtaCheckDataResponse response;
    Json::Value root;
    if (!ReadObject(payload, root, "check answer"))
        return response;
    response.hasUpdate = Flag(root, "hasUpdate");
    if (!response.hasUpdate)
        return response;
    response.policyId = Text(root, "policyId");
    response.name = Text(root, "name");
    response.versionCode = Text(root, "versionCode");
    response.updateDesc = Text(root, "updateDesc");
    response.existFile = Flag(root, "existFile");
    return response;
}

// The percentage is written as given; only the unpacking side limits it.
std::string PipeDataMoudle::PackagePQMOtaDownLoadDataResponse(const PQMOtaDownLoadDataResponse& response) const
{
    Json::Value root(Json::objectValue);
    root["finished"] = response.finished;
    root["success"] = response.success;
    root["percent"] = response.percent;
    root["total"] = response.total;
    root["now"] = response.now;
    return WriteCompact(root);
}

PQMOtaDownLoadDataResponse PipeDataMoudle::UnPackagePQMOtaDownLoadDataResponse(const std::string& payload) const
{
    PQMOtaDownLoadDataResponse response;
    Json::Value root;
    if (!ReadObject(payload, root, "download progress"))
        return response;
    response.finished = Flag(root, "finished");
    response.success = Flag(root, "success");
    response.percent = Percent(root);
    response.total = Number(root, "total");
    response.now = Number(root, "now");
    return response;
}

// Control characters, line breaks included, become spaces so that the text stays on one log line.
// The byte count is that of the full payload, even when the text is cut and ends in "...". A
// message too short for a key gives "key -1, 0 bytes".
std::string PipeDataMoudle::Describe(const std::string& message)
{
    std::string payload;
    const DataKey key = PipeDataMoudle().UnPackageData(message, payload);
    std::ostringstream text;
    text << "key " << static_cast<int>(key) << ", " << payload.size() << " bytes";
    if (!payload.empty()) {
        text << ": ";
        for (char c : payload.substr(0, 256))
            text << ((static_cast<unsigned char>(c) < 0x20) ? ' ' : c);
        if (payload.size() > 256)
            text << "...";
    }
    return text.str();
}
