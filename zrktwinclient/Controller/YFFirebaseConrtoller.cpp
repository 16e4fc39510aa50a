#include "zrktwinclient/Controller/YFFirebaseConrtoller.h"

#include "platform/YFFirebase/YFFirebase.h"

namespace {

// Made once and never released: the library may still be working on its
// thread when the process ends.
std::mutex libraryMutex;
YFFirebase* library = nullptr;
YFFirebaseConrtoller* registered = nullptr;

}  // namespace

std::shared_ptr<YFFirebaseConrtoller> YFFirebaseConrtoller::GetInstance()
{
    static const std::shared_ptr<YFFirebaseConrtoller> instance = std::make_shared<YFFirebaseConrtoller>();
    return instance;
}

YFFirebaseConrtoller::YFFirebaseConrtoller()
{
    std::lock_guard<std::mutex> lock(libraryMutex);
    if (library)
        return;
    library = new YFFirebase();
    registered = this;
    library->RegisterCallback(this);
    library->GetRemoteConfig();
}

YFFirebaseConrtoller::~YFFirebaseConrtoller()
{
    // A delivery in progress finishes before this object goes; none comes
    // after.
    std::lock_guard<std::mutex> lock(libraryMutex);
    if (library && registered == this) {
        library->RegisterCallback(nullptr);
        registered = nullptr;
    }
}

void YFFirebaseConrtoller::OnRemoteConfig(const FirebaseConfig::RemoteConfig& config)
{
    std::lock_guard<std::mutex> lock(resultMutex_);
    result_.status = config.status;
    result_.messages = config.messages;
}

FirebaseConfig::RemoteConfig YFFirebaseConrtoller::GetConfigResult()
{
    std::lock_guard<std::mutex> lock(resultMutex_);
    return result_;
}
