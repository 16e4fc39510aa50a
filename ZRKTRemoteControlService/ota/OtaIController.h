#pragma once

#include "ZRKTRemoteControlService/ota/OtaTypes.h"

#include <string>

// The host's update client: asks the gateway, downloads and checks.
class OtaIController {
public:
    virtual ~OtaIController() = default;
    virtual void SetConfig(OtaBaseInfo server, CurrentAppInfo app) = 0;
    virtual UpdateVersionInfo GetUpdateVersion() = 0;
    // Downloads the announced installer to `path`; false only when no
    // update is known. The end is reported by CallbackProgress.
    virtual bool DownLoadNewVersion(const char* path) = 0;
    virtual void DownLoadCancel() = 0;
    virtual void SetCallbackProgress(OtaServerCallback* callback) = 0;
    virtual bool SingleUpdate(const char* url, std::string md5, const char* path) = 0;
};
