/*
 * Runs grab and encode back to back on the caller's thread: EncodeNext fills picture_ from the
 * grabber and passes it straight to the encoder with its capture time.
 */
#include "platform/ZRMediaPlayService/media/ScreenEncoder.h"

namespace zr::media {

ScreenEncoder::ScreenEncoder(std::shared_ptr<zr::os::WindowSystem> windows,
                             std::unique_ptr<ScreenCapturer> capturer,
                             const StreamSettings& settings)
    : grabber_(std::move(windows), std::move(capturer), DefaultConverterThreads()),
      settings_(settings) {
    grabber_.SetMaxHeight(settings.maxHeight);
}

// The new source shares nothing with the pictures before it, so the next one is encoded as a key
// frame.
void ScreenEncoder::SetTarget(const CaptureTarget& target) {
    grabber_.SetTarget(target);
    encoder_.RequestKeyFrame();
}

EncodeStatus ScreenEncoder::EncodeNext(EncodedVideoFrame* out, AreaResult* areaResult) {
    AreaResult area = AreaResult::Ok;
    int64_t capturedAt = 0;
    const GrabStatus grabbed = grabber_.Grab(&picture_, &capturedAt, &area);
    // Written before the status is checked, so a caller sees why the source was unavailable. A
    // passing capture failure comes back as CaptureFailed too.
    if (areaResult)
        *areaResult = area;
    if (grabbed != GrabStatus::Grabbed)
        return grabbed == GrabStatus::SourceUnavailable ? EncodeStatus::SourceUnavailable
                                                        : EncodeStatus::CaptureFailed;
    return encoder_.Encode(picture_, capturedAt, settings_, out) ? EncodeStatus::Encoded
                                                                 : EncodeStatus::EncoderFailed;
}

}  // namespace zr::media
