#pragma once

#include "ZRKTRemoteControlService/ota/OtaBase.h"
#include "ZRKTRemoteControlService/ota/OtaIController.h"

#include <atomic>
#include <mutex>

// The update client over libcurl. Queries and downloads are https only
// with the peer verified (the CA of the server record, else the system's
// store); a download goes into "<path>.part", resumes only a partial file
// of the same address, digest and size, fails on HTTP errors, aborts when
// below 1 byte/s for 60 s, and becomes `path` only when its digest
// matches.
class OtaController : public OtaIController {
public:
    OtaController();
    ~OtaController() override;

    void SetConfig(OtaBaseInfo server, CurrentAppInfo app) override;
    UpdateVersionInfo GetUpdateVersion() override;
    bool DownLoadNewVersion(const char* path) override;
    void DownLoadCancel() override;
    void SetCallbackProgress(OtaServerCallback* callback) override;
    bool SingleUpdate(const char* url, std::string md5, const char* path) override;

    // Clears a cancel: called by whoever starts a transfer, before its
    // thread starts, so a cancel arriving in between still stops it.
    static void ResetCancel();
    // The receive cap in bytes per second (0: none); 1048576 by default.
    static void SetRateLimit(long long bytesPerSecond);

    // One transfer of `url` into `path` as the class describes; 0 when it
    // ended with the file in place.
    int DownloadFile(const std::string& url, const std::string& path, const std::string& md5, int64_t size);

private:
    void Log(LogType type, const std::string& text);
    bool Post(const std::string& body, const std::vector<std::string>& headers, std::string& answer);

    OtaBase base_;
    std::mutex mutex_;
    OtaBaseInfo server_;
    CurrentAppInfo app_;
    UpdateVersionInfo last_;
    OtaServerCallback* callback_ = nullptr;
    bool noUrlLogged_ = false;
};
