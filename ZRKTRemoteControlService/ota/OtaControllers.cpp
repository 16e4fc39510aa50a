/*
 * Connects the update pipe to the update client: messages come in through Receice, and answers and
 * progress go back through Send. A StartConfig message must come first, because it creates the
 * client; until then checks and downloads do nothing. A check stores its result in last_, on which
 * later download and install requests rely. Downloads, installs and the periodic check run on
 * threads started by Launch and joined in the destructor. mutex_ guards the update state and
 * workersMutex_ the threads and the stop flag; the client's progress callback ties a finished
 * download to its install.
 */
#include "ZRKTRemoteControlService/ota/OtaControllers.h"

#include "ZRKTRemoteControlService/ota/OtaBase.h"
#include "ZRKTRemoteControlService/ota/OtaController.h"
#include "ZRKTRemoteControlService/ota/OtaPaths.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/os/ProgramRunner.h"
#include "platform/logging/Logger.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

namespace {

constexpr char kNormalInstaller[] = "SetupNormal.sh";
constexpr char kForcedInstaller[] = "Setup.sh";

// Reads exactly six bytes, so the caller must have checked the length. The text takes 6 * 2 digits
// and 5 colons, 17 characters, plus the terminator.
std::string MacText(const unsigned char* bytes)
{
    char text[18];
    std::snprintf(text, sizeof(text), "%02X:%02X:%02X:%02X:%02X:%02X", bytes[0], bytes[1], bytes[2], bytes[3],
                  bytes[4], bytes[5]);
    return text;
}

}  // namespace

// An empty folder selects the executable's own folder, and an empty function selects HasNetwork.
OtaControllers::OtaControllers(std::string installFolder, std::function<bool()> online)
    : installFolder_(installFolder.empty() ? GetExeDirectory() : std::move(installFolder)),
      online_(online ? std::move(online) : std::function<bool()>(&OtaControllers::HasNetwork))
{
}

OtaControllers::~OtaControllers()
{
    if (pipe_)
        pipe_->Stop();
    OtaController::ResetCancel();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (server_)
            server_->DownLoadCancel();
    }
    std::vector<std::thread> workers;
    {
        // The flag and the swap share the lock that Launch takes, so no thread can be added after
        // the list has been taken over.
        std::lock_guard<std::mutex> lock(workersMutex_);
        stopping_ = true;
        workers.swap(workers_);
    }
    stopWake_.notify_all();
    // Joined without the lock: the periodic loop needs workersMutex_ to wake up, and a finishing
    // download may still call Launch.
    for (std::thread& worker : workers)
        worker.join();
}

void OtaControllers::Start()
{
    if (!pipe_) {
        pipe_ = std::make_unique<PipeClient>();
        // Registered before the pipe starts, so that the first message already finds its receiver.
        pipe_->Register(this);
        pipe_->SetType(0);
        pipe_->Start(kOtaPipeName);
    }
    ZRLOG(1, "OtaControllers::Start") << "init ota start";
}

// Starts a thread that is joined in the destructor. Once stopping has begun the body is dropped
// without notice, so it must not be the sole place where something essential happens.
void OtaControllers::Launch(std::function<void()> body)
{
    std::lock_guard<std::mutex> lock(workersMutex_);
    if (stopping_)
        return;
    workers_.emplace_back(std::move(body));
}

// Before Start there is no pipe, and the message is dropped.
void OtaControllers::Send(DataKey key, const std::string& payload)
{
    if (pipe_)
        pipe_->InsertData(packer_.PackageData(key, payload));
}

// Handles one pipe message; types other than 0 are logged and ignored. The check query runs in the
// calling thread, while downloads and installs are handed to workers.
void OtaControllers::Receice(PipeType type, int, std::string data)
{
    const char* tag = "OtaControllers::Receice";
    ZRLOG(1, tag) << "data:" << PipeDataMoudle::Describe(data);
    if (type != 0)
        return;
    std::string payload;
    switch (packer_.UnPackageData(data, payload)) {
    case DataKey::StartConfig: {
        const StartConfig config = packer_.UnPackageStartConfigResponse(payload);
        OtaInit(config.appName, config.deviceMac, config.policyId, config.versionCode);
        break;
    }
    case DataKey::CheckRequest:
        ZRLOG(1, tag) << "Receice Check New Version Request";
        HandleOtaCheckRequest(false);
        break;
    case DataKey::DownloadRequest:
        ZRLOG(1, tag) << "Receice download Request";
        HandleDownloadRequest();
        break;
    case DataKey::DownloadCancel:
        ZRLOG(1, tag) << "Receice download cancel";
        HandleCancel();
        break;
    case DataKey::DownloadAuto:
        ZRLOG(1, tag) << "Receice download auto";
        AutoDownload(false);
        break;
    case DataKey::InstallRequest: {
        bool known;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // An install request needs a check that found an update; RunInstaller then tests the
            // file itself.
            known = last_.hasUpdate;
        }
        if (known)
            LaunchInstall(false);
        break;
    }
    default:
        break;
    }
}

// Builds a new client from the settings that `name` selects: "0" means test, two fixed names have
// settings of their own, and anything else means release.
void OtaControllers::OtaInit(const std::string& name, const std::string& second, const std::string& policyId,
                             const std::string& version)
{
    const char* tag = "OtaControllers::OtaInit";
    const std::vector<IpAdapterInfo> adapters = GetMachineAdapterinfo();
    std::string environment = "release";
    if (name == "0")
        environment = "test";
    else if (name == "Lumora" || name == "Tessaview")
        environment = name;
    const ZRConfigSys::OtaServerSettings settings = ZRConfigSys::GetOtaServerSettings(environment);
    if (environment == "test")
        ZRLOG(1, tag) << "current mode is test,url:" << settings.baseUrl;
    else if (environment == "release")
        ZRLOG(1, tag) << "current mode is release, url:" << settings.baseUrl;

    OtaBaseInfo server;
    server.baseUrl = settings.baseUrl;
    server.appKey = settings.gatewayKey;
    server.secret = settings.secret;
    server.signModule = ZRConfigSys::GetOtaSignModule();
    server.headerModule = ZRConfigSys::GetOtaHeaderModule();
    server.caFile = ZRConfigSys::GetOtaCaFile();
    CurrentAppInfo app;
    app.appKey = settings.appKey;
    // The first adapter found wins; the address from the message, `second`, is the fallback when
    // there is none.
    app.deviceMac = adapters.empty() ? second : adapters.front().mac;
    app.platform = "android_rom";
    app.policyId = policyId;
    app.versionCode = version;
    ZRLOG(1, tag) << name << ",deviceMac:" << app.deviceMac;
    Send(DataKey::DeviceInfo, name + "," + app.deviceMac);

    // The client is fully set up before it is published under the lock. A download still running
    // keeps the previous client alive through its own shared pointer.
    auto client = std::make_shared<OtaServer>();
    client->SetCallbackProgress(this);
    client->SetConfig(server, app);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        serverInfo_ = server;
        appInfo_ = app;
        server_ = client;
    }
    ZRLOG(1, tag) << "init ota config";
}

// Without an update the other members stay at their defaults, so no details of an unrelated answer
// are sent.
PQMOtaCheckDataResponse OtaControllers::CheckAnswer(const UpdateVersionInfo& info, bool fileReady) const
{
    PQMOtaCheckDataResponse answer;
    answer.hasUpdate = info.hasUpdate;
    if (info.hasUpdate) {
        answer.policyId = info.policyId;
        answer.name = info.name;
        answer.versionCode = info.versionCode;
        answer.updateDesc = info.updateDesc;
        answer.existFile = fileReady;
    }
    return answer;
}

// Asks the server and remembers the answer in last_. A silent check sends nothing to the pipe;
// without a client there is no answer even to an open one.
void OtaControllers::HandleOtaCheckRequest(bool silent)
{
    ZRLOG(1, "OtaControllers::HandleOtaCheckRequest") << "check ota:" << (silent ? 1 : 0);
    std::shared_ptr<OtaServer> server;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        server = server_;
    }
    if (!server)
        return;
    const UpdateVersionInfo info = server->GetUpdateVersion();
    bool fileReady = false;
    if (info.hasUpdate) {
        const std::string path = ReadDownloadPath();
        // Tells the receiver that the announced installer is already on disk. Hashing happens
        // without the lock, as it can take a while for a large file.
        fileReady = !path.empty() && IsMd5Text(info.fileMd5) && FileMd5(path) == info.fileMd5;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        last_ = info;
    }
    if (!silent)
        Send(DataKey::CheckResponse, packer_.PackagePQMOtaCheckResponse(CheckAnswer(info, fileReady)));
}

void OtaControllers::HandleDownloadRequest()
{
    const char* tag = "OtaControllers::Receice";
    std::shared_ptr<OtaServer> server;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!last_.hasUpdate || !server_)
            return;
        // Set before the early returns below: a forced or running download that was silent so far
        // reports its progress from now on.
        requested_ = true;
        if (forced_) {
            ZRLOG(1, tag) << "current is force update";
            return;
        }
        if (downloading_) {
            ZRLOG(1, tag) << "current is downloading.";
            return;
        }
        // No percentage equals -1, so even a first report of 0 is passed on.
        progress_ = -1;
        cancelled_ = false;
        // Set under the same lock as the test above, so two requests cannot both start a download.
        downloading_ = true;
        server = server_;
    }
    LaunchDownload(server);
}

void OtaControllers::HandleCancel()
{
    std::shared_ptr<OtaServer> server;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        progress_ = -99;
        // Set before the client is told to stop, so the final callback sees the cancel and keeps
        // the partial file.
        cancelled_ = true;
        server = server_;
    }
    if (pipe_)
        pipe_->ClearData();
    if (server)
        server->DownLoadCancel();
}

// Checks once and starts a download if the update is forced and none is running. The first call
// also starts the loop that repeats this silently.
void OtaControllers::AutoDownload(bool silent)
{
    HandleOtaCheckRequest(silent);
    std::shared_ptr<OtaServer> download;
    bool startLoop = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (last_.hasUpdate && last_.isForceUpdate && server_ && !downloading_) {
            forced_ = true;
            progress_ = -1;
            cancelled_ = false;
            downloading_ = true;
            download = server_;
        }
        // The loop calls AutoDownload itself; without this flag each round would start another
        // loop.
        if (!autoStarted_) {
            autoStarted_ = true;
            startLoop = true;
        }
    }
    if (download)
        LaunchDownload(download);
    if (startLoop) {
        Launch([this] {
            for (;;) {
                {
                    std::unique_lock<std::mutex> lock(workersMutex_);
                    // Returns true as soon as stopping_ is set, which ends the thread; false means
                    // the interval has passed. The lock must be gone before AutoDownload, since
                    // that may call Launch, which takes the same mutex.
                    if (stopWake_.wait_for(lock, autoInterval_, [this] { return stopping_; }))
                        return;
                }
                AutoDownload(true);
            }
        });
    }
}

// The thread holds its own reference to the client, so OtaInit may replace server_ meanwhile.
// downloading_ is cleared after the call returns, whatever the outcome, and so after the final
// callback.
void OtaControllers::LaunchDownload(std::shared_ptr<OtaServer> server)
{
    OtaController::ResetCancel();
    Launch([this, server] {
        server->DownLoadNewVersion(ReadDownloadPath().c_str());
        std::lock_guard<std::mutex> lock(mutex_);
        downloading_ = false;
    });
}

// Receives the client's reports. Repeated percentages are dropped, so 41, 41, 42 sends two
// messages, but a final report gets through regardless of its number.
void OtaControllers::CallbackProgress(bool finished, bool success, int percent, double total, double received)
{
    const char* tag = "OtaControllers::CallbackProgress";
    if (!pipe_)
        return;
    bool requested;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!finished && percent == progress_)
            return;
        requested = requested_;
    }
    ZRLOG(1, tag) << "callback progress:finsh:" << (finished ? 1 : 0) << ",sucess:" << (success ? 1 : 0)
                  << ",progress:" << percent;
    if (!finished) {
        if (requested)
            Send(DataKey::DownloadResponse,
                 packer_.PackagePQMOtaDownLoadDataResponse({false, success, percent, total, received}));
        std::lock_guard<std::mutex> lock(mutex_);
        progress_ = percent;
        return;
    }
    if (requested)
        Send(DataKey::DownloadResponse, packer_.PackagePQMOtaDownLoadDataResponse({true, success, 100, 0.0, 0.0}));
    bool forced, cancelled;
    {
        // Both flags are read and cleared in one step, so they apply to this download alone;
        // requested_ is left as it is.
        std::lock_guard<std::mutex> lock(mutex_);
        forced = forced_;
        cancelled = cancelled_;
        forced_ = false;
        cancelled_ = false;
        progress_ = percent;
    }
    if (success) {
        // The installer gets its own thread, so the download thread can return and clear
        // downloading_.
        LaunchInstall(forced);
    } else if (cancelled) {
        // The partial file stays for a later resume.
    } else if (IsOnline()) {
        // With a network present the failure is not put down to the connection, so the partial
        // file is dropped and the next try starts from byte 0. Without a network it stays for a
        // resume.
        const std::string path = ReadDownloadPath();
        ZRLOG(1, tag) << (RemovePartialDownload(path) ? "remote file sucess." : "remote file failed.") << path;
    } else {
        ZRLOG(1, tag) << "not network";
    }
}

void OtaControllers::LaunchInstall(bool forced)
{
    Launch([this, forced] { RunInstaller(forced); });
}

// Hashes the file again right before running it, because it may have changed since the download,
// or an install request may come without one. On a mismatch the receiver is told that no usable
// file exists.
void OtaControllers::RunInstaller(bool forced)
{
    const char* tag = forced ? "OtaControllers::ProcessForceInstall" : "OtaControllers::ProcessInstall";
    UpdateVersionInfo last;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        last = last_;
    }
    const std::string installer = ReadDownloadPath();
    if (installer.empty() || !IsMd5Text(last.fileMd5) || FileMd5(installer) != last.fileMd5) {
        ZRLOG(2, tag) << "installer missing or not the announced one: not run";
        Send(DataKey::CheckResponse, packer_.PackagePQMOtaCheckResponse(CheckAnswer(last, false)));
        return;
    }
    const std::string script = installFolder_ + "/" + (forced ? kForcedInstaller : kNormalInstaller);
    ZRLOG(1, tag) << "start run cmd   " << script << " " << installer;
    zr::os::ProgramRunOptions options;
    options.argv = {script, installer};
    options.captureOutput = false;
    options.workingFolder = installFolder_;
    const auto run = zr::os::RunProgram(options);
    if (!run.started) {
        ZRLOG(3, tag) << "cannot start " << script;
        return;
    }
    ZRLOG(1, tag) << "installer ended with " << run.exitStatus;
}

bool OtaControllers::IsOnline() const { return online_(); }

// Counts as online when an interface other than loopback is up and has an IPv4 address. Whether a
// server can be reached is not tested, and a machine with IPv6 alone counts as offline.
bool OtaControllers::HasNetwork()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool online = false;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // ifa_addr may be null for an interface without an address, so it is tested before its
        // family is read.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET && (entry->ifa_flags & IFF_UP) &&
            !(entry->ifa_flags & IFF_LOOPBACK))
            online = true;
    }
    freeifaddrs(list);
    return online;
}

// getifaddrs lists an interface once per address, with the IPv4 and the hardware address in
// separate entries. The first pass collects IPv4 addresses by name, the second joins them to the
// hardware entries.
std::vector<IpAdapterInfo> OtaControllers::GetMachineAdapterinfo()
{
    std::vector<IpAdapterInfo> adapters;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return adapters;
    std::map<std::string, std::string> addresses;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
            char text[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof(text));
            // With several IPv4 addresses on one interface, the last one listed stays.
            addresses[entry->ifa_name] = text;
        }
    }
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // MacText reads six bytes, so interfaces with shorter hardware addresses are left out.
        if (link->sll_halen < 6)
            continue;
        // An interface without IPv4 is still listed: the map lookup yields an empty text for it.
        adapters.push_back({entry->ifa_name, MacText(link->sll_addr), addresses[entry->ifa_name]});
    }
    freeifaddrs(list);
    return adapters;
}
