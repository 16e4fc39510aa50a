#pragma once

#include "ZRKTRemoteControlService/ota/OtaServer.h"
#include "ZRKTRemoteControlService/ota/OtaTypes.h"
#include "platform/ZRTools/PipeClient.h"
#include "platform/ZRTools/PipeDataMoudle.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The host's end of the update pipe. It takes the GUI program's start
// configuration and requests (check, download, cancel, automatic mode,
// install), asks the update client, reports the answers and the
// download's progress back, and runs the installer scripts beside the
// program: "SetupNormal.sh" after a requested download or an install
// request, "Setup.sh" after an automatic download of a forced update.
// Only one download runs at a time, and the installer's digest is checked
// again right before a script runs it.
class OtaControllers : public PipeCallback, public OtaServerCallback {
public:
    // `installFolder`: where the scripts are (default: the program's
    // folder). `online`: whether this machine has a network (default: an
    // interface other than loopback is up with an IPv4 address).
    explicit OtaControllers(std::string installFolder = {}, std::function<bool()> online = {});
    ~OtaControllers() override;
    OtaControllers(const OtaControllers&) = delete;
    OtaControllers& operator=(const OtaControllers&) = delete;

    // Connects to the GUI program's pipe (and keeps trying).
    void Start();

    // This machine's adapters other than loopback, in the system's order,
    // each with its MAC as six upper-case hex pairs joined by ":".
    static std::vector<IpAdapterInfo> GetMachineAdapterinfo();
    static bool HasNetwork();

    // How often automatic mode checks again (600 s; tests shorten it).
    void SetAutoCheckInterval(std::chrono::milliseconds interval) { autoInterval_ = interval; }

private:
    void Receice(PipeType type, int, std::string data) override;
    void CallbackProgress(bool finished, bool success, int percent, double total, double received) override;
    void CallbackLog(LogType, std::string) override {}

    void OtaInit(const std::string& name, const std::string& second, const std::string& policyId,
                 const std::string& version);
    void AutoDownload(bool silent);
    void HandleOtaCheckRequest(bool silent);
    void HandleDownloadRequest();
    void HandleCancel();
    bool IsOnline() const;

    // Starts a download thread; the caller has set downloading_ under the
    // lock.
    void LaunchDownload(std::shared_ptr<OtaServer> server);
    void LaunchInstall(bool forced);
    void RunInstaller(bool forced);
    void Launch(std::function<void()> body);
    void Send(DataKey key, const std::string& payload);
    PQMOtaCheckDataResponse CheckAnswer(const UpdateVersionInfo& info, bool fileReady) const;

    const std::string installFolder_;
    const std::function<bool()> online_;
    std::chrono::milliseconds autoInterval_{std::chrono::seconds(600)};

    std::unique_ptr<PipeClient> pipe_;
    PipeDataMoudle packer_;

    mutable std::mutex mutex_;
    std::shared_ptr<OtaServer> server_;
    OtaBaseInfo serverInfo_;
    CurrentAppInfo appInfo_;
    UpdateVersionInfo last_;
    int progress_ = -1;
    bool requested_ = false;
    bool forced_ = false;
    bool autoStarted_ = false;
    bool cancelled_ = false;
    bool downloading_ = false;

    std::mutex workersMutex_;
    std::condition_variable stopWake_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};
