/*
 * Opens the HTTPS module, has its entry point make a source and runs that source on the calling
 * thread with the caller's own deliver and stop.
 */
#include "platform/YFFirebase/ModuleHttpsRemoteConfigSource.h"

#include "platform/logging/Logger.h"
#include "platform/os/ProgramModule.h"

void ModuleHttpsRemoteConfigSource::Run(const Deliver& deliver, const std::atomic<bool>& stop)
{
    // Opening it again once it is open only finds it.
    std::string error;
    void* entry = zr::os::OpenProgramModule(moduleFile_, kHttpsRemoteConfigModuleEntry, &error);
    if (!entry) {
        ZRLOG(3, "ModuleHttpsRemoteConfigSource::Run")
            << "the HTTPS client did not load, no remote configuration is fetched: " << error;
        return;
    }
    // Version and size are filled in by their defaults, so only the inputs are set here.
    HttpsRemoteConfigModuleParts parts;
    parts.address = address_;
    parts.caFile = caFile_;
    // Success takes both a true result and a source.
    if (!reinterpret_cast<HttpsRemoteConfigModuleEntry>(entry)(&parts) || !parts.source) {
        ZRLOG(3, "ModuleHttpsRemoteConfigSource::Run")
            << moduleFile_ << " is not this build's HTTPS client, no remote configuration is fetched";
        return;
    }
    // The shared pointer in parts keeps the source alive until its Run() returns.
    parts.source->Run(deliver, stop);
}
