/*
 * Runs a configuration source on a worker thread and passes what it delivers to the registered
 * callback. The constructor fixes the source for the object's life, from the factory or the
 * settings; GetRemoteConfig starts the thread, and the destructor stops and joins it.
 */
#include "platform/YFFirebase/YFFirebase.h"

#include "platform/YFFirebase/FileRemoteConfigSource.h"
#include "platform/YFFirebase/ModuleHttpsRemoteConfigSource.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"

namespace {

std::mutex factoryMutex;
YFFirebase::SourceFactory sourceFactory;

}  // namespace

YFFirebase::YFFirebase()
{
    SourceFactory factory;
    {
        std::lock_guard<std::mutex> lock(factoryMutex);
        // Copied so that the factory runs outside the lock and may itself call SetSourceFactory.
        factory = sourceFactory;
    }
    source_ = factory ? factory() : SourceFromSettings();
}

YFFirebase::~YFFirebase()
{
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
}

void YFFirebase::SetSourceFactory(SourceFactory factory)
{
    std::lock_guard<std::mutex> lock(factoryMutex);
    sourceFactory = std::move(factory);
}

std::shared_ptr<RemoteConfigSource> YFFirebase::SourceFromSettings()
{
    const std::string address = ZRConfigSys::GetRemoteConfigAddress();
    if (!address.empty())
        return std::make_shared<ModuleHttpsRemoteConfigSource>(address, ZRConfigSys::GetRemoteConfigCaFile());
    const std::string file = ZRConfigSys::GetRemoteConfigFile();
    if (!file.empty())
        return std::make_shared<FileRemoteConfigSource>(file);
    return nullptr;
}

void YFFirebase::RegisterCallback(YFFirebaseCallBack* callback)
{
    std::lock_guard<std::mutex> lock(callbackMutex_);
    callback_ = callback;
}

void YFFirebase::GetRemoteConfig()
{
    if (!source_) {
        ZRLOG(1, "YFFirebase::GetRemoteConfig") << "no remote configuration source is set";
        return;
    }
    // The exchange tests and claims in one step, so two callers cannot both start a thread.
    if (running_.exchange(true)) {
        ZRLOG(1, "YFFirebase::GetRemoteConfig") << "a fetch is running already";
        return;
    }
    // A finished thread stays joinable, and assigning over a joinable std::thread ends the
    // program.
    if (worker_.joinable())
        worker_.join();
    worker_ = std::thread([this] {
        source_->Run([this](const FirebaseConfig::RemoteConfig& config) { Deliver(config); }, stop_);
        running_ = false;
    });
}

void YFFirebase::Deliver(const FirebaseConfig::RemoteConfig& config)
{
    // Held during the callback, so once RegisterCallback returns the former callback is no longer
    // in use. OnRemoteConfig must not call RegisterCallback: it would deadlock.
    std::lock_guard<std::mutex> lock(callbackMutex_);
    if (callback_)
        callback_->OnRemoteConfig(config);
}
