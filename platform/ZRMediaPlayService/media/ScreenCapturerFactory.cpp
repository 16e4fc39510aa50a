/*
 * Opens the X display that the options name and hands it, with the options, to the backend's
 * capturer maker; it also supplies the texts for capture results.
 */
#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"

#include "platform/ZRMediaPlayService/media/X11Capturers.h"
#include "platform/logging/Logger.h"

namespace zr::media {

const char* Describe(CaptureResult result) {
    switch (result) {
    case CaptureResult::Ok: return "ok";
    case CaptureResult::Retry: return "this picture could not be taken";
    case CaptureResult::Failed: return "the screen cannot be captured";
    }
    return "unknown";
}

std::unique_ptr<ScreenCapturer> CreateScreenCapturer(const CaptureOptions& options) {
    const std::string& name = options.displayName;
    // XOpenDisplay reads $DISPLAY when given null, so an empty name becomes null instead of being
    // passed as a string.
    Display* display = XOpenDisplay(name.empty() ? nullptr : name.c_str());
    if (!display) {
        ZRLOG(3, "CreateScreenCapturer") << "Cannot open the X display " << (name.empty() ? "$DISPLAY" : name);
        return nullptr;
    }
    return MakeX11Capturer(display, options);
}

}  // namespace zr::media
