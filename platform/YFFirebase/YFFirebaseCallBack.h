#pragma once

#include "platform/YFFirebase/FirebaseConfig.h"

// Receives the library's deliveries, on the library's own thread.
class YFFirebaseCallBack {
public:
    virtual ~YFFirebaseCallBack() = default;
    virtual void OnRemoteConfig(const FirebaseConfig::RemoteConfig& config) = 0;
};
