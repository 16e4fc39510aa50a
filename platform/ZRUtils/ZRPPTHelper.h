#pragma once

#include <functional>
#include <string>

// Slide-show detection: is a presentation program showing a slide show?
// On this desktop that is a full-screen window of a known presentation
// program in front (LibreOffice Impress, Okular, Evince, pympress, WPS),
// on the extended screen when `extendScreen` is true and on the primary
// screen otherwise.
class ZRPPTHelper {
public:
    static bool IsPPTShowing(bool extendScreen);

    // Tests replace the detection; an empty function restores the real one.
    using Detector = std::function<bool(bool extendScreen)>;
    static void SetDetector(Detector detector);

    // Whether a window class (WM_CLASS) belongs to a presentation program.
    static bool IsPresentationClass(const std::string& windowClass);
};
