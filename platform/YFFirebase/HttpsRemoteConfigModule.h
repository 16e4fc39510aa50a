#pragma once

#include "platform/YFFirebase/RemoteConfigSource.h"

#include <cstddef>
#include <memory>
#include <string>

// The HTTPS remote-configuration source (libcurl) as a module of its own,
// built beside the GUI program and opened when a fetch from a configured
// address first runs, so that the program starts without libcurl.

inline constexpr char kHttpsRemoteConfigModuleFile[] = "QuorvelDorudRemoteConfig.so";
inline constexpr char kHttpsRemoteConfigModuleEntry[] = "QuorvelDorudHttpsRemoteConfigSource";
// Raised whenever these parts change.
inline constexpr int kHttpsRemoteConfigModuleVersion = 1;

// What the program asks for and what the module hands back; a module from
// another build is refused by the version and the size.
struct HttpsRemoteConfigModuleParts {
    int version = kHttpsRemoteConfigModuleVersion;
    std::size_t size = sizeof(HttpsRemoteConfigModuleParts);
    // In.
    std::string address;
    std::string caFile;
    // Out.
    std::shared_ptr<RemoteConfigSource> source;
};

// The module's one entry point: makes the source; false when it cannot.
using HttpsRemoteConfigModuleEntry = bool (*)(HttpsRemoteConfigModuleParts* parts);
