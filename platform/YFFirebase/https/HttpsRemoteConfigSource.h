#pragma once

#include "platform/YFFirebase/RemoteConfigSource.h"

#include <string>

// The remote configuration from an HTTPS address (RemoteConfigJson in the
// answer body): one GET with certificate checks on, redirects only to
// https, at most RemoteConfigJson::kMostBytes, 20 s in all. One delivery
// for an answer 200 that parses, none otherwise.
class HttpsRemoteConfigSource : public RemoteConfigSource {
public:
    // `caFile` empty: the system's certificate authorities.
    HttpsRemoteConfigSource(std::string address, std::string caFile)
        : address_(std::move(address)), caFile_(std::move(caFile))
    {
    }
    void Run(const Deliver& deliver, const std::atomic<bool>& stop) override;

private:
    std::string address_;
    std::string caFile_;
};
