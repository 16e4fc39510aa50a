#pragma once

#include "platform/QtAV/PictureConverter.h"
#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/os/windowsystem/WindowSystem.h"

#include <cstddef>
#include <memory>

// The media plane as a module of its own, built beside the GUI program and
// opened on first need, so that the program starts without the codec
// libraries (libavcodec, libswscale, libx264, libyuv).
namespace zr::media {

inline constexpr char kMediaPlaneModuleFile[] = "QuorvelDorudMedia.so";
inline constexpr char kMediaPlaneModuleEntry[] = "QuorvelDorudMediaPlaneParts";
// Raised whenever these parts, or the seams they carry, change.
inline constexpr int kMediaPlaneModuleVersion = 1;

// What the program gives the module and what the module hands back. Both
// sides are built from this header in one build; a module from another
// build is refused by the version and the size.
struct MediaPlaneModuleParts {
    int version = kMediaPlaneModuleVersion;
    std::size_t size = sizeof(MediaPlaneModuleParts);
    // In: the program's window system.
    std::shared_ptr<zr::os::WindowSystem> windows;
    // Out.
    MediaSenderFactory sender;
    ReverseReceiverFactory reverseReceiver;
    WindowLister windowLister;
    QtAV::PictureConverter pictureConverter = nullptr;
};

// The module's one entry point: fills in the parts; false when it cannot
// (another build's parts, no window system).
using MediaPlaneModuleEntry = bool (*)(MediaPlaneModuleParts* parts);

}  // namespace zr::media
