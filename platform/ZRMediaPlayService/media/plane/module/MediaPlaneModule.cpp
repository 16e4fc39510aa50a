// The entry point of the media plane module (see MediaPlaneModule.h).
#include "platform/ZRMediaPlayService/media/plane/module/MediaPlaneModule.h"

#include "platform/QtAV/swscale/SwscalePictureConverter.h"
#include "platform/ZRMediaPlayService/media/plane/CastingMediaPlane.h"

extern "C" __attribute__((visibility("default"))) bool QuorvelDorudMediaPlaneParts(
    zr::media::MediaPlaneModuleParts* parts)
{
    using namespace zr::media;
    // Version and size are compared before windows is read, because in a struct of another layout
    // that member could lie elsewhere. Nothing is written until all the checks have passed, so
    // refused parts stay as they came.
    if (!parts || parts->version != kMediaPlaneModuleVersion || parts->size != sizeof(MediaPlaneModuleParts) ||
        !parts->windows)
        return false;
    parts->sender = CastingSenderFactory(parts->windows, zr::os::CreateSystemInputInjector());
    parts->reverseReceiver = CastingReverseReceiverFactory();
    parts->windowLister = CastingWindowLister(parts->windows);
    parts->pictureConverter = &QtAV::SwscaleI420ToBgra;
    return true;
}
