#pragma once

#include "platform/ZRMediaPlayService/media/CaptureAreaResolver.h"
#include "platform/ZRMediaPlayService/media/CaptureTarget.h"
#include "platform/ZRMediaPlayService/media/EncodedVideoFrame.h"
#include "platform/ZRMediaPlayService/media/FrameConverter.h"
#include "platform/ZRMediaPlayService/media/H264Encoder.h"
#include "platform/ZRMediaPlayService/media/I420Frame.h"
#include "platform/ZRMediaPlayService/media/OutputSize.h"
#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"
#include "platform/ZRMediaPlayService/media/StreamSettings.h"

#include <memory>

namespace zr::media {

enum class EncodeStatus {
    Encoded,
    SourceUnavailable,  // see the area result
    CaptureFailed,
    EncoderFailed,
};

// One step of casting, on one thread: find the target's area, grab it,
// convert it to I420 at the output size and encode it. The encoder is
// reopened when the output size or the settings change.
class ScreenEncoder {
public:
    ScreenEncoder(std::shared_ptr<zr::os::WindowSystem> windows,
                  std::unique_ptr<ScreenCapturer> capturer, const StreamSettings& settings);

    void SetTarget(const CaptureTarget& target);
    void SetSettings(const StreamSettings& settings);
    void RequestKeyFrame() { encoder_.RequestKeyFrame(); }

    EncodeStatus EncodeNext(EncodedVideoFrame* out, AreaResult* area = nullptr);

    PictureSize OutputSize() const { return output_; }

private:
    CaptureAreaResolver resolver_;
    std::unique_ptr<ScreenCapturer> capturer_;
    FrameConverter converter_;
    H264Encoder encoder_;
    I420Frame picture_;
    StreamSettings settings_;
    CaptureTarget target_;
    PictureSize output_;
};

}  // namespace zr::media
