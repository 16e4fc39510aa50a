#pragma once

#include "platform/ZRTools/PipeDataMoudle.h"
#include "platform/ZRTools/PipeServer.h"
#include "platform/ZRTools/PipeTypes.h"

#include <QMetaType>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>

Q_DECLARE_METATYPE(PQMOtaCheckDataResponse)
Q_DECLARE_METATYPE(PQMOtaDownLoadDataResponse)

// The GUI program's end of the update pipe: serves the pipe, gives every
// host that connects the start configuration and the automatic-check
// request, forwards the about page's requests and turns the host's
// answers into two signals (emitted on the pipe's thread; connect them
// with the automatic type).
class CheckUpdateController : public QObject, public PipeCallback {
    Q_OBJECT

public:
    CheckUpdateController();
    ~CheckUpdateController() override;

    // Serves the pipe (once) and sends the start configuration and the
    // automatic-check request.
    void Start();
    void SetCheckUpdate();
    void SetDownloadSingle(bool start);
    void SetInstall();
    void SetNetWork(bool online);

    bool IsDownloading() const { return downloading_; }
    PQMOtaCheckDataResponse LastCheckAnswer() const;

signals:
    void OtaCheckResponseSgl(PQMOtaCheckDataResponse response);
    void OtaDownLoadDataProgressResponseSgl(PQMOtaDownLoadDataResponse response);

private:
    void Receice(PipeType type, int, std::string data) override;
    void ClientConnected() override;
    void SendStartConfiguration();
    void Send(DataKey key, const std::string& payload = {});

    std::atomic<bool> downloading_{false};
    std::atomic<bool> online_{false};
    std::unique_ptr<PipeServer> server_;
    std::unique_ptr<PipeDataMoudle> packer_;
    mutable std::mutex answerMutex_;
    PQMOtaCheckDataResponse lastAnswer_;
};
