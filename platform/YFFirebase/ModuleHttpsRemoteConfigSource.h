#pragma once

#include "platform/YFFirebase/HttpsRemoteConfigModule.h"
#include "platform/YFFirebase/RemoteConfigSource.h"

#include <string>

// The remote configuration from an HTTPS address, through the module
// beside the program that holds the HTTPS client: the module is opened
// when a fetch runs (on the library's thread), not when the source is
// made. A missing or foreign module is logged and delivers nothing.
class ModuleHttpsRemoteConfigSource : public RemoteConfigSource {
public:
    ModuleHttpsRemoteConfigSource(std::string address, std::string caFile,
                                  std::string moduleFile = kHttpsRemoteConfigModuleFile)
        : address_(std::move(address)), caFile_(std::move(caFile)), moduleFile_(std::move(moduleFile))
    {
    }
    void Run(const Deliver& deliver, const std::atomic<bool>& stop) override;

private:
    std::string address_;
    std::string caFile_;
    std::string moduleFile_;
};
