/*
 * Opens the X display lazily and keeps the one instance for later callers. The mutex is held
 * during the opening, so simultaneous first callers get the same object.
 */
#include "platform/ZRUtils/DesktopWindowSystem.h"

#include "platform/os/windowsystem/X11WindowSystem.h"

#include <chrono>
#include <mutex>

namespace ZRUtils {

std::shared_ptr<zr::os::WindowSystem> DesktopWindowSystem()
{
    static std::mutex mutex;
    static std::shared_ptr<zr::os::WindowSystem> system;
    static std::chrono::steady_clock::time_point lastTry;
    std::lock_guard<std::mutex> lock(mutex);
    // Without a display each attempt logs; try again at most every 10 s.
    const auto now = std::chrono::steady_clock::now();
    // A default time point means no attempt was made yet, so the first call does not wait.
    if (!system && (lastTry == std::chrono::steady_clock::time_point() ||
                    now - lastTry >= std::chrono::seconds(10))) {
        lastTry = now;
        system = zr::os::OpenX11WindowSystem();
    }
    return system;
}

}  // namespace ZRUtils
