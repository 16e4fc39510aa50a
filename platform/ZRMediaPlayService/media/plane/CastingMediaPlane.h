#pragma once

#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/os/input/InputInjector.h"
#include "platform/os/windowsystem/WindowSystem.h"

#include <memory>

namespace zr::media {

// Installs this machine's media plane behind the session's seams: casting
// the X display, the reverse screen, touch back through XTest and the
// window list over EWMH. Called once at start-up by a program that casts;
// false (logged) when there is no X display, and nothing is installed.
bool InstallCastingMediaPlane();

// Its parts, for a program that installs them itself (the GUI program
// loads them on first need).
MediaSenderFactory CastingSenderFactory(std::shared_ptr<zr::os::WindowSystem> windows,
                                        std::shared_ptr<zr::os::InputInjector> injector);
ReverseReceiverFactory CastingReverseReceiverFactory();
WindowLister CastingWindowLister(std::shared_ptr<zr::os::WindowSystem> windows);

}  // namespace zr::media
