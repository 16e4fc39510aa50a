/*
 * Turns a polled state into change notices. While registered, a timer runs Check every 500 ms; it
 * reads the state through the probe, or from the display when no probe is set, and posts to the
 * endpoint only if the value differs from the last one seen. Registration, probe changes and ticks
 * share one Watch, whose mutex guards its fields but is not held while the probe runs or a notice
 * is posted.
 */
#include "platform/ZRUtils/AppBarMessage.h"

#include "platform/ZRUtils/ZRTimer.h"
#include "platform/ZRUtils/DesktopWindowSystem.h"
#include "platform/os/messagebus/WindowMessageBus.h"

#include <memory>
#include <mutex>

namespace {

constexpr int64_t kPollIntervalMs = 500;

struct Watch {
    std::mutex mutex;
    AppBarMessage::FullScreenProbe probe;
    std::string endpoint;
    bool fullScreen = false;
    std::unique_ptr<ZRUtils::ZRTimer> timer;
};

Watch& TheWatch()
{
    static Watch watch;
    return watch;
}

bool FullScreenInFront()
{
    // The probe is copied out so that it runs unlocked and may itself call into this class without
    // a deadlock.
    AppBarMessage::FullScreenProbe probe;
    {
        std::lock_guard<std::mutex> lock(TheWatch().mutex);
        probe = TheWatch().probe;
    }
    if (probe)
        return probe();
    // With no display, or a window that cannot be described, the answer is "not full screen".
    const auto windows = ZRUtils::DesktopWindowSystem();
    zr::os::WindowInfo window;
    return windows && windows->Describe(windows->ActiveWindow(), &window) && window.fullScreen;
}

void Check()
{
    const bool fullScreen = FullScreenInFront();
    std::string endpoint;
    {
        std::lock_guard<std::mutex> lock(TheWatch().mutex);
        if (fullScreen == TheWatch().fullScreen)
            return;
        TheWatch().fullScreen = fullScreen;
        endpoint = TheWatch().endpoint;
    }
    zr::os::PostWindowMessage(endpoint, AppBarMessage::Message(), AppBarMessage::ABN_FULLSCREENAPP,
                              fullScreen ? 1 : 0);
}

}  // namespace

uint32_t AppBarMessage::Message()
{
    static const uint32_t message = zr::os::RegisterWindowMessage("AppBarMessage");
    return message;
}

bool AppBarMessage::RegisterAppBarMessage(const std::string& endpoint)
{
    // Must come before the lock below, because it takes the same non-recursive mutex.
    UnregisterAppBarMessage();
    Message();
    auto timer = std::make_unique<ZRUtils::ZRTimer>(kPollIntervalMs, Check);
    std::lock_guard<std::mutex> lock(TheWatch().mutex);
    TheWatch().endpoint = endpoint;
    // Starting from false, a window already full screen is reported by the first tick, while a
    // normal one causes no post.
    TheWatch().fullScreen = false;
    TheWatch().timer = std::move(timer);
    return TheWatch().timer->Start();
}

void AppBarMessage::UnregisterAppBarMessage()
{
    std::unique_ptr<ZRUtils::ZRTimer> timer;
    {
        std::lock_guard<std::mutex> lock(TheWatch().mutex);
        timer = std::move(TheWatch().timer);
    }
    // Stopped outside the lock: a tick may be waiting for it.
    if (timer)
        timer->Stop();
}

void AppBarMessage::SetFullScreenProbe(FullScreenProbe probe)
{
    std::lock_guard<std::mutex> lock(TheWatch().mutex);
    TheWatch().probe = std::move(probe);
}
