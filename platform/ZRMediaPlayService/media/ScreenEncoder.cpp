#include "platform/ZRMediaPlayService/media/ScreenEncoder.h"

#include "platform/logging/Logger.h"

#include <chrono>

namespace zr::media {
namespace {

int64_t SteadyMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int ThreadsOf(const StreamSettings& settings) {
    return settings.encoderThreads > 0 ? settings.encoderThreads : DefaultEncoderThreads();
}

}  // namespace

ScreenEncoder::ScreenEncoder(std::shared_ptr<zr::os::WindowSystem> windows,
                             std::unique_ptr<ScreenCapturer> capturer,
                             const StreamSettings& settings)
    : resolver_(std::move(windows)),
      capturer_(std::move(capturer)),
      converter_(ThreadsOf(settings)),
      settings_(settings) {}

void ScreenEncoder::SetTarget(const CaptureTarget& target) {
    target_ = target;
    encoder_.RequestKeyFrame();
}

void ScreenEncoder::SetSettings(const StreamSettings& settings) { settings_ = settings; }

EncodeStatus ScreenEncoder::EncodeNext(EncodedVideoFrame* out, AreaResult* areaResult) {
    zr::os::WindowRect area;
    const AreaResult found = resolver_.Resolve(target_, &area);
    if (areaResult)
        *areaResult = found;
    if (found != AreaResult::Ok)
        return EncodeStatus::SourceUnavailable;

    const int64_t capturedAt = SteadyMicroseconds();
    BgraImage image;
    if (!capturer_ || !capturer_->Capture(area, &image))
        return EncodeStatus::CaptureFailed;

    output_ = OutputSizeFor(image.width, image.height, settings_.maxHeight);
    const EncoderSettings wanted{output_.width, output_.height, settings_.bitRateKbps,
                                 settings_.frameRate, ThreadsOf(settings_)};
    if (!encoder_.IsOpen() || encoder_.Settings() != wanted) {
        if (!encoder_.Open(wanted))
            return EncodeStatus::EncoderFailed;
        ZRLOG(1, "ScreenEncoder::EncodeNext")
            << "Encoding " << image.width << "x" << image.height << " as " << wanted.width << "x"
            << wanted.height << " at " << wanted.bitRateKbps << " kbit/s, " << wanted.frameRate
            << " fps, " << wanted.threads << " threads";
    }
    if (!converter_.Convert(image, output_.width, output_.height, &picture_))
        return EncodeStatus::CaptureFailed;
    return encoder_.Encode(picture_, capturedAt, out) ? EncodeStatus::Encoded
                                                        : EncodeStatus::EncoderFailed;
}

}  // namespace zr::media
