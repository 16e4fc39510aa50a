#pragma once

#include "platform/YFFirebase/RemoteConfigSource.h"

#include <string>

// The remote configuration from a local JSON file (RemoteConfigJson): one
// delivery when the file reads and parses, none otherwise.
class FileRemoteConfigSource : public RemoteConfigSource {
public:
    explicit FileRemoteConfigSource(std::string path) : path_(std::move(path)) {}
    void Run(const Deliver& deliver, const std::atomic<bool>& stop) override;

private:
    std::string path_;
};
