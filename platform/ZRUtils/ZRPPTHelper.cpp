#include "platform/ZRUtils/ZRPPTHelper.h"

#include "platform/os/input/ActiveWindow.h"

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

bool Contains(const zr::os::ScreenRect& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

bool DetectOnDesktop(bool extendScreen)
{
    const zr::os::ActiveWindowInfo window = zr::os::QueryActiveWindow();
    if (!window.found || !window.fullScreen || !ZRPPTHelper::IsPresentationClass(window.windowClass))
        return false;
    const int centreX = (window.bounds.left + window.bounds.right) / 2;
    const int centreY = (window.bounds.top + window.bounds.bottom) / 2;
    const zr::os::ScreenLayout layout = zr::os::CurrentScreenLayout();
    if (!extendScreen)
        return Contains(layout.primary, centreX, centreY);
    return std::any_of(layout.others.begin(), layout.others.end(),
                       [&](const zr::os::ScreenRect& r) { return Contains(r, centreX, centreY); });
}

}  // namespace

bool ZRPPTHelper::IsPPTShowing(bool extendScreen)
{
    Detector detector;
    {
        std::lock_guard<std::mutex> lock(DetectorMutex());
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
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const char* const programs[] = {"soffice", "libreoffice", "impress", "okular",
                                           "evince", "pympress", "wpp"};
    return std::any_of(std::begin(programs), std::end(programs),
                       [&](const char* name) { return lower.find(name) != std::string::npos; });
}
