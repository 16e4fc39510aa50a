#pragma once

#include <cstdint>
#include <string>

// The records of the host's update client.

// Where and how to ask the update gateway of one environment.
struct OtaBaseInfo {
    std::string baseUrl;     // https only
    std::string appKey;      // the gateway key, sent in "appKey:"
    std::string secret;      // appended to the signed text; never logged
    std::string signModule = "moduleifp-ota-platform";
    std::string headerModule = "roz-ota-platform";
    std::string caFile;      // empty: the system's store
};

// The application asking, each sent under the JSON key of its name.
struct CurrentAppInfo {
    std::string appKey;
    std::string policyId;
    std::string platform;
    std::string versionCode;
    std::string deviceMac;
    std::string tag;
};

// The gateway's answer.
struct UpdateVersionInfo {
    bool hasUpdate = false;
    bool isSilentDownload = false;
    bool isForceUpdate = false;
    int64_t fileSize = 0;
    std::string policyId;
    std::string downloadUrl;
    std::string name;
    std::string fileMd5;
    std::string versionCode;
    std::string updateDesc;
};

enum LogType : int { LogData = 0, LogEvent = 1, LogDigest = 2 };

class OtaServerCallback {
public:
    virtual ~OtaServerCallback() = default;
    virtual void CallbackProgress(bool finished, bool success, int percent, double total, double received) = 0;
    virtual void CallbackLog(LogType type, std::string text) = 0;
};

// One network adapter of this machine.
struct IpAdapterInfo {
    std::string name;
    std::string mac;
    std::string ip;
};
