/*
 * Builds the JSON body, signature and header lines of an update query, turns the answer into an
 * UpdateVersionInfo, and checks digests and addresses. The parts depend on one another: the body
 * is packed first, then signed together with one timestamp, and that same timestamp, the sign and
 * the body's byte length go into the headers. No call keeps state between queries, so the caller
 * must carry these values along. Parsing takes an answer as a whole or returns the empty record.
 */
#include "ZRKTRemoteControlService/ota/OtaBase.h"

#include "platform/logging/Logger.h"

#include <QCryptographicHash>
#include <QFile>

#include <json/json.h>

#include <cctype>
#include <chrono>
#include <memory>

namespace {

// A missing key and an explicit null both count as an empty text and succeed; a value of another
// type fails and leaves `out` as it was.
bool ReadText(const Json::Value& data, const char* key, std::string& out)
{
    const Json::Value& value = data[key];
    if (value.isNull()) {
        out.clear();
        return true;
    }
    if (!value.isString())
        return false;
    out = value.asString();
    return true;
}

// Follows ReadText's rule, with false for a missing key or null. The number 1 or the text "true"
// fails, since just a JSON boolean is taken.
bool ReadFlag(const Json::Value& data, const char* key, bool& out)
{
    const Json::Value& value = data[key];
    if (value.isNull()) {
        out = false;
        return true;
    }
    if (!value.isBool())
        return false;
    out = value.asBool();
    return true;
}

}  // namespace

std::string OtaBase::PackBody(const CurrentAppInfo& app) const
{
    Json::Value value(Json::objectValue);
    value["appKey"] = app.appKey;
    value["policyId"] = app.policyId;
    value["platform"] = app.platform;
    value["versionCode"] = app.versionCode;
    value["deviceMac"] = app.deviceMac;
    value["tag"] = app.tag;
    Json::Value param(Json::objectValue);
    param["type"] = "com.roz.ota.update.service.dto.update.UpdateGetDto";
    param["value"] = value;
    Json::Value root(Json::objectValue);
    root["method"] = "getUpdateData";
    root["interfaceName"] = "com.roz.ota.update.service.api.UpdateDataApiService";
    root["superParams"] = Json::Value(Json::arrayValue);
    root["superParams"].append(param);
    // The styled text holds line feeds and indentation, which are sent as they are; ProduceSign
    // strips them from its own copy, so the sign does not depend on the layout.
    Json::StyledWriter writer;
    return writer.write(root);
}

int64_t OtaBase::GetTimestamp() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void OtaBase::ReplaceString(std::string& text, const std::string& from, const std::string& to) const
{
    // An empty `from` is found at every position, so the loop below would never end.
    if (from.empty())
        return;
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Steps over the inserted text so it is not searched again: replacing "a" by "aa" in "aba"
        // gives "aabaa" and stops.
        at += to.size();
    }
}

std::string OtaBase::ProduceSign(const std::string& secret, int64_t timestamp, const std::string& body,
                                 const std::string& signModule) const
{
    // Blanks inside values go too, not just the layout: `"tag" : "a b"` is signed as `tag:ab`. The
    // caller's body stays untouched.
    std::string stripped = body;
    ReplaceString(stripped, "\"", "");
    ReplaceString(stripped, " ", "");
    ReplaceString(stripped, "\n", "");
    const std::string text = "body" + stripped + "methodgetUpdateData" + signModule + "rpcTypedubbo" +
                             "timestamp" + std::to_string(timestamp) + secret;
    // fromRawData does not copy the bytes, so `text` must stay alive and unchanged until the hash
    // is made.
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromRawData(text.data(), static_cast<int>(text.size())), QCryptographicHash::Md5);
    return digest.toHex().toUpper().toStdString();
}

std::vector<std::string> OtaBase::GetHeadList(const std::string& appKey, int64_t timestamp,
                                              const std::string& sign, int contentLength,
                                              const std::string& headerModule) const
{
    return {
        "POST / HTTP / 1.1",
        "Content-Type: application/json",
        "module: " + headerModule,
        "method: getUpdateData",
        "rpcType: dubbo",
        "httpMethod: POST",
        "timestamp: " + std::to_string(static_cast<long long>(timestamp)),
        "appKey:" + appKey,
        "sign:" + sign,
        "Cache-Control: no-cache",
        "Accept-Encoding: gzip, deflate, br",
        "Connection: keep-alive",
        "Content-Length: " + std::to_string(contentLength),
    };
}

UpdateVersionInfo OtaBase::ParseUpdateVersionInfo(const std::string& answer) const
{
    const UpdateVersionInfo empty;
    Json::CharReaderBuilder builder;
    // Bounds the nesting depth. jsoncpp throws when the limit is passed instead of returning
    // false, which is why the parse sits in a try block.
    builder["stackLimit"] = 64;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try {
        if (!reader->parse(answer.data(), answer.data() + answer.size(), &root, &errors) || !root.isObject()) {
            ZRLOG(2, "OtaBase::ParseUpdateVersionInfo") << "answer is not a JSON object";
            return empty;
        }
    } catch (const std::exception&) {
        ZRLOG(2, "OtaBase::ParseUpdateVersionInfo") << "answer is not a JSON object";
        return empty;
    }
    const Json::Value& status = root["status"];
    // Both the text "1" and the number 1 count as success.
    const bool statusOne = (status.isString() && status.asString() == "1") ||
                           (status.isIntegral() && status.asLargestInt() == 1);
    if (!statusOne)
        return empty;
    const Json::Value& data = root["data"];
    if (!data.isObject()) {
        ZRLOG(2, "OtaBase::ParseUpdateVersionInfo") << "answer without a data object";
        return empty;
    }
    UpdateVersionInfo info;
    if (!ReadFlag(data, "hasUpdate", info.hasUpdate)) {
        ZRLOG(2, "OtaBase::ParseUpdateVersionInfo") << "answer with a malformed hasUpdate";
        return empty;
    }
    if (!info.hasUpdate)
        return empty;
    const Json::Value& size = data["fileSize"];
    const bool ok = ReadFlag(data, "isForceUpdate", info.isForceUpdate) &&
                    ReadFlag(data, "isSilentDownload", info.isSilentDownload) &&
                    ReadText(data, "fileMd5", info.fileMd5) && ReadText(data, "downloadUrl", info.downloadUrl) &&
                    (size.isNull() || size.isIntegral() || (size.isDouble() && size.isConvertibleTo(Json::intValue))) &&
                    ReadText(data, "name", info.name) && ReadText(data, "policyId", info.policyId) &&
                    ReadText(data, "versionCode", info.versionCode) && ReadText(data, "updateDesc", info.updateDesc);
    if (!ok) {
        ZRLOG(2, "OtaBase::ParseUpdateVersionInfo") << "answer with a member of the wrong type";
        return empty;
    }
    // A missing size keeps the record's default. The integral case must come first, because
    // isDouble also holds for integers; a fraction such as 10.7 is cut to 10.
    if (size.isIntegral())
        info.fileSize = size.asLargestInt();
    else if (size.isDouble())
        info.fileSize = static_cast<int64_t>(size.asDouble());
    return info;
}

std::string FileMd5(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    std::unique_ptr<char[]> chunk(new char[1 << 20]);
    for (;;) {
        const qint64 n = file.read(chunk.get(), 1 << 20);
        // A read error midway must not yield the digest of just the first part.
        if (n < 0)
            return {};
        if (n == 0)
            break;
        hash.addData(chunk.get(), static_cast<int>(n));
    }
    return hash.result().toHex().toStdString();
}

bool OtaBase::CheckDownLoadFile(const std::string& md5, const char* path) const
{
    if (!path)
        return false;
    const std::string digest = FileMd5(path);
    // The empty check keeps an unreadable file from matching an empty `md5`.
    return !digest.empty() && digest == md5;
}

bool IsMd5Text(const std::string& md5)
{
    if (md5.size() != 32)
        return false;
    for (char c : md5) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool IsHttpsUrl(const std::string& url)
{
    if (url.size() <= 8)
        return false;
    std::string scheme = url.substr(0, 8);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "https://";
}
