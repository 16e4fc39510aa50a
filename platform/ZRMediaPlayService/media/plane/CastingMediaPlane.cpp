/*
 * Builds the factories through which a session obtains its media sender, its reverse receiver and
 * its window list, and registers them with MediaPlane. Each sender or receiver factory call makes
 * a new object around the events it is handed, while the window system and the injector are shared
 * between the calls.
 */
#include "platform/ZRMediaPlayService/media/plane/CastingMediaPlane.h"

#include "platform/ZRMediaPlayService/media/CaptureWindowList.h"
#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"
#include "platform/ZRMediaPlayService/media/plane/CastingMediaSender.h"
#include "platform/ZRMediaPlayService/media/plane/CastingReverseReceiver.h"
#include "platform/logging/Logger.h"
#include "platform/os/RuntimeFolder.h"
#include "platform/os/windowsystem/X11WindowSystem.h"

#include <unistd.h>

namespace zr::media {

MediaSenderFactory CastingSenderFactory(std::shared_ptr<zr::os::WindowSystem> windows,
                                        std::shared_ptr<zr::os::InputInjector> injector)
{
    // Captured by value, since the factory may be called long after this function has returned.
    // The shared pointers keep the window system and the injector alive for as long as the factory
    // or a sender made by it exists.
    return [windows, injector](std::shared_ptr<IMediaSenderEvents> events) {
        return std::make_unique<CastingMediaSender>(std::move(events), windows, injector);
    };
}

ReverseReceiverFactory CastingReverseReceiverFactory()
{
    return [](std::shared_ptr<IReverseReceiverEvents> events) {
        return std::make_unique<CastingReverseReceiver>(std::move(events));
    };
}

WindowLister CastingWindowLister(std::shared_ptr<zr::os::WindowSystem> windows)
{
    return [windows] {
        // The capturer serves this one listing and is gone when the lambda returns, so nothing is
        // held between two listings.
        auto capturer = CreateScreenCapturer();
        return BuildCaptureWindowList(*windows, capturer.get(), zr::os::RuntimeFolder(), int32_t(getpid()));
    };
}

bool InstallCastingMediaPlane() {
    std::shared_ptr<zr::os::WindowSystem> windows = zr::os::OpenX11WindowSystem();
    if (!windows) {
        ZRLOG(3, "InstallCastingMediaPlane") << "No X display: this session cannot cast";
        return false;
    }
    MediaPlane::InstallSenderFactory(CastingSenderFactory(windows, zr::os::CreateSystemInputInjector()));
    MediaPlane::InstallReverseReceiverFactory(CastingReverseReceiverFactory());
    MediaPlane::InstallWindowLister(CastingWindowLister(windows));
    return true;
}

}  // namespace zr::media
