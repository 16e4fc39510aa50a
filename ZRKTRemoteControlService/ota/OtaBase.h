#pragma once

#include "ZRKTRemoteControlService/ota/OtaTypes.h"

#include <string>
#include <vector>

// The pieces of an update query and the file check.
class OtaBase {
public:
    // The query's JSON body, written by jsoncpp's styled writer.
    std::string PackBody(const CurrentAppInfo& app) const;
    // Milliseconds since 1970 (UTC).
    int64_t GetTimestamp() const;
    // Upper-case MD5 of "body", the body without quotes, blanks and line
    // feeds, "methodgetUpdateData", the module text, "rpcTypedubbo",
    // "timestamp" and the time, and the secret.
    std::string ProduceSign(const std::string& secret, int64_t timestamp, const std::string& body,
                            const std::string& signModule = "moduleifp-ota-platform") const;
    // The 13 header lines of a query.
    std::vector<std::string> GetHeadList(const std::string& appKey, int64_t timestamp, const std::string& sign,
                                         int contentLength,
                                         const std::string& headerModule = "roz-ota-platform") const;
    // The answer's record; a malformed answer (not JSON, wrong member
    // types, "status" other than "1") gives the empty one.
    UpdateVersionInfo ParseUpdateVersionInfo(const std::string& answer) const;
    void ReplaceString(std::string& text, const std::string& from, const std::string& to) const;
    // Whether the file's lower-case MD5 equals `md5` exactly.
    bool CheckDownLoadFile(const std::string& md5, const char* path) const;
};

// The lower-case MD5 of a file's bytes; empty when it cannot be read.
std::string FileMd5(const std::string& path);
// Whether `md5` is 32 hexadecimal digits.
bool IsMd5Text(const std::string& md5);
// Whether `url` is an https address.
bool IsHttpsUrl(const std::string& url);
