/*
 * Translates between the session's terms and those of StreamPipeline: mirror types become capture
 * targets, settings become limits, and pipeline reports become sender events. A CastingStream is
 * its own pipeline's observer, and stopped_ cuts off the reports once the cast is given up.
 */
#include "platform/ZRMediaPlayService/media/plane/CastingStream.h"

#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"
#include "platform/ZRTools/ZRConfigSys.h"

#include <algorithm>

namespace zr::media {
namespace {

constexpr int kNormalResolutionHeight = 720;
constexpr int kDefaultBitRateKbps = 2048;

}  // namespace

// The order of the tests decides: the extended screen wins over a window, and a window over the
// desktop. MirrorExtend with window 42 therefore captures the extended screen.
CaptureTarget CaptureTargetFor(HWND window, int mirrorType) {
    // The dongle's cast shows the extended screen while that setting is on.
    if (mirrorType == MirrorExtend || (mirrorType == MirrorDongle && ZRConfigSys::IsExtendScreen()))
        return {CaptureTarget::Kind::ExtendedScreen, 0};
    if (window != 0)
        return {CaptureTarget::Kind::Window, window};
    return {CaptureTarget::Kind::Desktop, 0};
}

int MaxHeightForResolution(int resolution) { return resolution == 0 ? kNormalResolutionHeight : 0; }

// Negative rates count as unset too: 0 and -5 both give 2048.
int BitRateOrDefault(int bitRate) { return bitRate > 0 ? bitRate : kDefaultBitRateKbps; }

// windows is copied into windows_ and only then moved into the pipeline. Members are initialised
// in the order of their declaration, so pipeline_ has to stay declared after windows_, or Geometry
// would find a null pointer.
CastingStream::CastingStream(std::shared_ptr<IMediaSenderEvents> events,
                             std::shared_ptr<zr::os::WindowSystem> windows)
    : events_(std::move(events)),
      windows_(windows),
      pipeline_(std::move(windows), [] { return CreateScreenCapturer(); }, this) {}

void CastingStream::Stop() {
    // Set first, so that a failure reported while the pipeline winds down is not taken for a
    // broken cast.
    stopped_ = true;
    pipeline_.Stop();
}

bool CastingStream::Geometry(TouchPointMapper* mapper) {
    const StreamStatistics now = pipeline_.Statistics();
    const auto monitors = windows_->Monitors();
    auto primary = std::find_if(monitors.begin(), monitors.end(),
                                [](const zr::os::MonitorInfo& m) { return m.primary; });
    // Without a primary monitor there are no bounds to map touches against, and the caller's
    // mapper stays untouched.
    if (primary == monitors.end())
        return false;
    *mapper = {now.area, now.width, now.height, primary->bounds};
    return mapper->IsUsable();
}

void CastingStream::OnStreamStarted(int, int) {
    if (!stopped_.load() && events_)
        events_->OnSending();
}

void CastingStream::OnStreamFailed(StreamFailure failure, AreaResult) {
    if (stopped_.load() || !events_)
        return;
    events_->OnSenderFailed(failure == StreamFailure::SourceUnavailable ? kSenderNothingToCapture
                                                                        : kSenderBroken);
}

}  // namespace zr::media
