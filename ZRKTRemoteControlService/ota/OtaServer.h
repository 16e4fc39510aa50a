/*
 * Offers the update client's calls while keeping the controller's type out of this header.
 * SetConfig comes before a query, and a query before DownLoadNewVersion.
 */
#pragma once

#include "ZRKTRemoteControlService/ota/OtaIController.h"

#include <memory>

// The update client's facade: owns one OtaController and forwards to it.
class OtaServer {
public:
    OtaServer();
    ~OtaServer();
    OtaServer(const OtaServer&) = delete;
    OtaServer& operator=(const OtaServer&) = delete;

    void SetConfig(OtaBaseInfo server, CurrentAppInfo app);
    UpdateVersionInfo GetUpdateVersion();
    bool DownLoadNewVersion(const char* path);
    void DownLoadCancel();
    bool SingleUpdate(const char* url, std::string md5, const char* path);
    void SetCallbackProgress(OtaServerCallback* callback);

private:
    // Only declared here; the source file completes it.
    struct Holder;
    std::unique_ptr<Holder> holder_;
};
