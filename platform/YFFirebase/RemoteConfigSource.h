#pragma once

#include "platform/YFFirebase/FirebaseConfig.h"

#include <atomic>
#include <functional>

// Where the remote configuration comes from. Run is called once, on the
// library's own thread; it hands each configuration it obtains to
// `deliver` and returns when it has nothing more (or `stop` is set).
class RemoteConfigSource {
public:
    using Deliver = std::function<void(const FirebaseConfig::RemoteConfig&)>;

    virtual ~RemoteConfigSource() = default;
    virtual void Run(const Deliver& deliver, const std::atomic<bool>& stop) = 0;
};
