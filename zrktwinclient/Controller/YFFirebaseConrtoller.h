#pragma once

#include "platform/YFFirebase/FirebaseConfig.h"
#include "platform/YFFirebase/YFFirebaseCallBack.h"

#include <memory>
#include <mutex>

class YFFirebase;

// The program's one owner of the remote-configuration library: asks for
// the notices once, at start-up, and keeps the last delivery for the main
// window. The library delivers on a thread of its own.
class YFFirebaseConrtoller : public YFFirebaseCallBack {
public:
    // The process-wide controller, made on the first call (from any
    // thread) and kept to the end of the process.
    static std::shared_ptr<YFFirebaseConrtoller> GetInstance();

    YFFirebaseConrtoller();
    ~YFFirebaseConrtoller() override;
    YFFirebaseConrtoller(const YFFirebaseConrtoller&) = delete;
    YFFirebaseConrtoller& operator=(const YFFirebaseConrtoller&) = delete;

    // Replaces the whole stored result (library thread).
    void OnRemoteConfig(const FirebaseConfig::RemoteConfig& config) override;

    // A copy of the last delivery; status 0 and no notices before any.
    FirebaseConfig::RemoteConfig GetConfigResult();

private:
    std::mutex resultMutex_;
    FirebaseConfig::RemoteConfig result_;
};
