#pragma once

#include "platform/ZRMediaPlayService/media/PictureEncoder.h"
#include "platform/ZRMediaPlayService/media/ScreenGrabber.h"
#include "platform/ZRMediaPlayService/media/StreamSettings.h"

#include <memory>

namespace zr::media {

enum class EncodeStatus {
    Encoded,
    SourceUnavailable,  // see the area result
    CaptureFailed,
    EncoderFailed,
};

// Grabbing and encoding one after the other on one thread: the bare
// pipeline, for measurements and tools (the stream runs the two halves on
// threads of their own).
class ScreenEncoder {
public:
    ScreenEncoder(std::shared_ptr<zr::os::WindowSystem> windows,
                  std::unique_ptr<ScreenCapturer> capturer, const StreamSettings& settings);

    void SetTarget(const CaptureTarget& target);
    EncodeStatus EncodeNext(EncodedVideoFrame* out, AreaResult* area = nullptr);
    // The picture the last EncodeNext encoded, until the next call.
    const I420Frame& LastPicture() const { return picture_; }

private:
    ScreenGrabber grabber_;
    PictureEncoder encoder_;
    I420Frame picture_;
    StreamSettings settings_;
};

}  // namespace zr::media
