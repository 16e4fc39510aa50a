/*
 * Serves the update pipe: requests leave through Send, which packs a key and its payload, and
 * answers arrive in Receice on the pipe's thread. Start creates the packer and the server, and
 * until then the request methods do nothing. The last answer is shared between the threads under a
 * mutex, the two flags as atomics.
 */
#include "zrktwinclient/update/CheckUpdateController.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/update/AppVersion.h"

CheckUpdateController::CheckUpdateController() : QObject(nullptr)
{
    // A queued signal between threads copies its arguments, which needs their types registered.
    qRegisterMetaType<PQMOtaCheckDataResponse>("PQMOtaCheckDataResponse");
    qRegisterMetaType<PQMOtaDownLoadDataResponse>("PQMOtaDownLoadDataResponse");
}

CheckUpdateController::~CheckUpdateController()
{
    // The pipe's thread calls back into this object: it ends first.
    if (server_)
        server_->Stop();
}

PQMOtaCheckDataResponse CheckUpdateController::LastCheckAnswer() const
{
    std::lock_guard<std::mutex> lock(answerMutex_);
    return lastAnswer_;
}

void CheckUpdateController::Send(DataKey key, const std::string& payload)
{
    server_->InsertData(packer_->PackageData(key, payload));
}

void CheckUpdateController::Start()
{
    // The packer comes first, because a host may connect as soon as the server runs and
    // ClientConnected already packs messages. A second Start only sends the configuration again.
    if (!packer_)
        packer_ = std::make_unique<PipeDataMoudle>();
    if (!server_) {
        server_ = std::make_unique<PipeServer>();
        server_->Register(this);
        server_->SetType(0);
        if (!server_->Start(kOtaPipeName))
            ZRLOG(3, "CheckUpdateController::Start") << "the update pipe cannot be served";
    }
    SendStartConfiguration();
}

void CheckUpdateController::SendStartConfiguration()
{
    StartConfig config;
    config.appName = ZRConfigSys::IsDebugTest() ? std::string("0") : ZRConfigSys::ReadJsonAppName();
    config.policyId = ZRConfigSys::GetPolicyId();
    config.versionCode = WStringToString(GetAppFileVersion(true));
    Send(DataKey::StartConfig, packer_->PackageStartConfigResponse(config));
    Send(DataKey::DownloadAuto);
}

void CheckUpdateController::ClientConnected()
{
    // A host that starts after the program, or again, is configured too.
    SendStartConfiguration();
}

void CheckUpdateController::SetCheckUpdate()
{
    if (!server_)
        return;
    if (downloading_) {
        ZRLOG(1, "CheckUpdateController::SetCheckUpdate") << "current is downloading,so can not checkout.";
        return;
    }
    Send(DataKey::CheckRequest);
}

void CheckUpdateController::SetDownloadSingle(bool start)
{
    if (!server_)
        return;
    if (!start) {
        Send(DataKey::DownloadCancel);
        return;
    }
    // A download is requested only if the last check found an update; a cancel goes out
    // regardless.
    if (LastCheckAnswer().hasUpdate)
        Send(DataKey::DownloadRequest);
}

void CheckUpdateController::SetInstall()
{
    if (server_)
        Send(DataKey::InstallRequest);
}

void CheckUpdateController::SetNetWork(bool online)
{
    online_ = online;
    // Without this, a download cut off before its finished record would keep SetCheckUpdate
    // refusing.
    if (!online)
        downloading_ = false;
    ZRLOG(1, "CheckUpdateController::SetNetWork") << "network status:" << online;
}

void CheckUpdateController::Receice(PipeType type, int, std::string data)
{
    ZRLOG(1, "CheckUpdateController::Receice") << PipeDataMoudle::Describe(data);
    if (type != 0)
        return;
    std::string payload;
    const DataKey key = packer_->UnPackageData(data, payload);
    if (key == DataKey::CheckResponse) {
        const PQMOtaCheckDataResponse answer = packer_->UnPackagePQMOtaCheckResponse(payload);
        {
            std::lock_guard<std::mutex> lock(answerMutex_);
            // Stored even when there is no update, so an older offer can no longer be downloaded;
            // the signal is only for updates.
            lastAnswer_ = answer;
        }
        if (answer.hasUpdate) {
            ZRConfigSys::SetPolicyId(answer.policyId);
            emit OtaCheckResponseSgl(answer);
        }
    } else if (key == DataKey::DownloadResponse) {
        const PQMOtaDownLoadDataResponse record = packer_->UnPackagePQMOtaDownLoadDataResponse(payload);
        // Set before the signal, so slots that run directly see the new state.
        downloading_ = !record.finished;
        emit OtaDownLoadDataProgressResponseSgl(record);
    }
}
