#pragma once

#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"
#include "platform/os/windowsystem/WindowSystem.h"
#include "shared/WindowCaptureinfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zr::media {

// The list the application-window service answers with: entry 0 the whole
// desktop, entry 1 the extended screen (empty edges when there is none),
// then the titled application windows front-most first, this process's
// own windows left out. The two screen entries get a picture written into
// `pictureFolder` when a capturer is given. A minimised window reports
// all four edges negative.
std::vector<WindowCaptureinfo> BuildCaptureWindowList(zr::os::WindowSystem& windows,
                                                      ScreenCapturer* capturer,
                                                      const std::string& pictureFolder,
                                                      int32_t ownProcessId);

}  // namespace zr::media
