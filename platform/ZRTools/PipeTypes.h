#pragma once

#include <string>

// The vocabulary of the update pipe between the GUI program (server) and
// the hidden host (client).

// A pipe's type, carried in every frame; both ends of the update pipe use 0.
using PipeType = int;

// The name of the update pipe: a Unix socket of this name in the per-user
// runtime folder.
constexpr char kOtaPipeName[] = "PipeName_QuorvelDorud_OtaServer";

enum class DataKey : int {
    StartConfig = 0,
    CheckRequest = 1,
    CheckResponse = 2,
    DownloadRequest = 3,
    DownloadResponse = 4,
    DownloadCancel = 5,
    DownloadAuto = 6,
    DeviceInfo = 7,
    InstallRequest = 8,
    // What UnPackageData returns for a message too short to hold a key.
    Invalid = -1,
};

// What a pipe end tells its user; called on the pipe's own thread.
class PipeCallback {
public:
    virtual ~PipeCallback() = default;
    // One message of the peer: its pipe type and the packed message.
    virtual void Receice(PipeType type, int, std::string data) = 0;
    // A peer has connected (on a server, a new client replaced any older
    // one); messages inserted from now on reach it.
    virtual void ClientConnected() {}
};

// The GUI program's start configuration for the host.
struct StartConfig {
    std::string appName;
    std::string deviceMac;
    std::string policyId;
    std::string versionCode;
};

// The host's answer to a check.
struct PQMOtaCheckDataResponse {
    bool hasUpdate = false;
    std::string policyId;
    std::string name;
    std::string versionCode;
    std::string updateDesc;
    bool existFile = false;
};

// One download-progress record of the host.
struct PQMOtaDownLoadDataResponse {
    bool finished = false;
    bool success = false;
    int percent = 0;
    double total = 0.0;
    double now = 0.0;
};
