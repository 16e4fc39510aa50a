/*
 * Reads a JSON file whole, parses it and delivers the result once, all on the calling thread. A
 * file that cannot be opened or parsed is logged and delivers nothing.
 */
#include "platform/YFFirebase/FileRemoteConfigSource.h"

#include "platform/YFFirebase/RemoteConfigJson.h"
#include "platform/logging/Logger.h"

#include <fstream>
#include <iterator>

void FileRemoteConfigSource::Run(const Deliver& deliver, const std::atomic<bool>& stop)
{
    std::ifstream file(path_, std::ios::binary);
    if (!file) {
        ZRLOG(2, "FileRemoteConfigSource::Run") << "cannot read " << path_;
        return;
    }
    std::string document;
    char chunk[4096];
    // The last read usually comes up short and fails, but its bytes still count: 5000 bytes arrive
    // as 4096 and 904.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        document.append(chunk, static_cast<size_t>(file.gcount()));
        // Bounds the memory used: reading ends with the chunk that passes the limit.
        if (document.size() > RemoteConfigJson::kMostBytes)
            break;
    }
    FirebaseConfig::RemoteConfig config;
    std::string error;
    if (!RemoteConfigJson::Parse(document, &config, &error)) {
        ZRLOG(2, "FileRemoteConfigSource::Run") << path_ << ": " << error;
        return;
    }
    if (!stop)
        deliver(config);
}
