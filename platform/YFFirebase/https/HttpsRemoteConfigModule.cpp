// The entry point of the HTTPS remote-configuration module (see
// HttpsRemoteConfigModule.h).
#include "platform/YFFirebase/HttpsRemoteConfigModule.h"

#include "platform/YFFirebase/https/HttpsRemoteConfigSource.h"

extern "C" __attribute__((visibility("default"))) bool QuorvelDorudHttpsRemoteConfigSource(
    HttpsRemoteConfigModuleParts* parts)
{
    // Version and size are compared before the other fields are touched, since a caller built with
    // another layout would hold them elsewhere. On false, source stays as it was.
    if (!parts || parts->version != kHttpsRemoteConfigModuleVersion ||
        parts->size != sizeof(HttpsRemoteConfigModuleParts))
        return false;
    parts->source = std::make_shared<HttpsRemoteConfigSource>(parts->address, parts->caFile);
    return true;
}
