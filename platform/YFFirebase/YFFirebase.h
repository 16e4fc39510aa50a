#pragma once

#include "platform/YFFirebase/RemoteConfigSource.h"
#include "platform/YFFirebase/YFFirebaseCallBack.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The remote-configuration library: fetches the notices published for
// this client on a thread of its own and hands each delivery to the
// registered callback. The source is the HTTPS address in the settings
// ("RemoteConfigAddress"), else the local file ("RemoteConfigFile"); with
// neither nothing is ever delivered.
class YFFirebase {
public:
    using SourceFactory = std::function<std::shared_ptr<RemoteConfigSource>()>;

    YFFirebase();
    // Stops a fetch in progress and waits for the library's thread.
    ~YFFirebase();
    YFFirebase(const YFFirebase&) = delete;
    YFFirebase& operator=(const YFFirebase&) = delete;

    void RegisterCallback(YFFirebaseCallBack* callback);
    // Starts one fetch and returns at once; ignored while one runs.
    void GetRemoteConfig();

    // Tests choose the source the next YFFirebase objects use; an empty
    // factory returns to the settings.
    static void SetSourceFactory(SourceFactory factory);
    static std::shared_ptr<RemoteConfigSource> SourceFromSettings();

private:
    void Deliver(const FirebaseConfig::RemoteConfig& config);

    std::shared_ptr<RemoteConfigSource> source_;
    std::mutex callbackMutex_;
    YFFirebaseCallBack* callback_ = nullptr;
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    std::thread worker_;
};
