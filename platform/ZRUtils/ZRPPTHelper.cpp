/*
 * Decides whether a slide show is on the requested screen, through either an installed detector or
 * a check of the active window. The detector is the only shared state, and a mutex guards it.
 */
#include "platform/ZRUtils/ZRPPTHelper.h"

#include "platform/ZRUtils/DesktopWindowSystem.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace {

std::mutex& DetectorMutex()
{
    static std::mutex mutex;
    return mutex;
}

ZRPPTHelper::Detector& CurrentDetector()
{
    static ZRPPTHelper::Detector detector;
    return detector;
}

// Right and bottom edges are exclusive, so a point on the border of two adjacent monitors belongs
// to just one.
bool Contains(const zr::os::WindowRect& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

bool DetectOnDesktop(bool extendScreen)
{
    const auto windows = ZRUtils::DesktopWindowSystem();
    zr::os::WindowInfo window;
    if (!windows || !windows->Describe(windows->ActiveWindow(), &window) || !window.fullScreen ||
        !ZRPPTHelper::IsPresentationClass(window.className))
        return false;
    // The window's centre decides its screen: bounds from 1920 to 3840 give x = 2880, which lies
    // on a monitor covering that range.
    const int centreX = (window.bounds.left + window.bounds.right) / 2;
    const int centreY = (window.bounds.top + window.bounds.bottom) / 2;
    const std::vector<zr::os::MonitorInfo> monitors = windows->Monitors();
    return std::any_of(monitors.begin(), monitors.end(), [&](const zr::os::MonitorInfo& m) {
        // The flags must differ: extendScreen true accepts only non-primary monitors, false only
        // the primary.
        return m.primary != extendScreen && Contains(m.bounds, centreX, centreY);
    });
}

}  // namespace

bool ZRPPTHelper::IsPPTShowing(bool extendScreen)
{
    Detector detector;
    {
        std::lock_guard<std::mutex> lock(DetectorMutex());
        // The detector is copied and then called outside the lock, so it may itself call
        // SetDetector without deadlock.
        detector = CurrentDetector();
    }
    return detector ? detector(extendScreen) : DetectOnDesktop(extendScreen);
}

void ZRPPTHelper::SetDetector(Detector detector)
{
    std::lock_guard<std::mutex> lock(DetectorMutex());
    CurrentDetector() = std::move(detector);
}

bool ZRPPTHelper::IsPresentationClass(const std::string& windowClass)
{
    std::string lower(windowClass);
    // The unsigned char parameter matters, since tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const char* const programs[] = {"soffice", "libreoffice", "impress", "okular",
                                           "evince", "pympress", "wpp"};
    return std::any_of(std::begin(programs), std::end(programs),
                       [&](const char* name) { return lower.find(name) != std::string::npos; });
}
