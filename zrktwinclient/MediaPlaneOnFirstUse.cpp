/*
 * Defers loading the media plane: a loader is registered, and when it runs it opens the X display,
 * loads the module, lets its entry function fill a MediaPlaneModuleParts and installs what that
 * holds. The checks all come before the first install, so a failed load leaves nothing half
 * installed.
 */
#include "zrktwinclient/MediaPlaneOnFirstUse.h"

#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/media/plane/module/MediaPlaneModule.h"
#include "platform/logging/Logger.h"
#include "platform/os/ProgramModule.h"
#include "platform/os/windowsystem/X11WindowSystem.h"

using namespace zr::media;

void InstallMediaPlaneOnFirstUse()
{
    MediaPlane::InstallLoader([] { LoadMediaPlaneModule(kMediaPlaneModuleFile); });
}

bool LoadMediaPlaneModule(const std::string& fileName)
{
    MediaPlaneModuleParts parts;
    // Set before the entry function runs, because that function receives the window system inside
    // parts.
    parts.windows = zr::os::OpenX11WindowSystem();
    if (!parts.windows) {
        ZRLOG(3, "LoadMediaPlaneModule") << "No X display: this session cannot cast";
        return false;
    }
    std::string error;
    void* entry = zr::os::OpenProgramModule(fileName, kMediaPlaneModuleEntry, &error);
    if (!entry) {
        ZRLOG(3, "LoadMediaPlaneModule") << "the media plane did not load, no stream can start: " << error;
        return false;
    }
    const auto fill = reinterpret_cast<MediaPlaneModuleEntry>(entry);
    // A true return alone is not enough; one empty part refuses the whole module.
    if (!fill(&parts) || !parts.sender || !parts.reverseReceiver || !parts.windowLister ||
        !parts.pictureConverter) {
        ZRLOG(3, "LoadMediaPlaneModule") << fileName << " is not this build's media plane, no stream can start";
        return false;
    }
    QtAV::InstallPictureConverter(parts.pictureConverter);
    MediaPlane::InstallSenderFactory(std::move(parts.sender));
    MediaPlane::InstallReverseReceiverFactory(std::move(parts.reverseReceiver));
    MediaPlane::InstallWindowLister(std::move(parts.windowLister));
    ZRLOG(1, "LoadMediaPlaneModule") << "media plane loaded from " << fileName;
    return true;
}
