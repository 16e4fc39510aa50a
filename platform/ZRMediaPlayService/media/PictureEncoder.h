#pragma once

#include "platform/ZRMediaPlayService/media/EncodedVideoFrame.h"
#include "platform/ZRMediaPlayService/media/H264Encoder.h"
#include "platform/ZRMediaPlayService/media/I420Frame.h"
#include "platform/ZRMediaPlayService/media/StreamSettings.h"

namespace zr::media {

// The second half of casting: encodes pictures, reopening the encoder
// (which starts again with a key frame) whenever the picture size or the
// bit rate, rate or thread count changes.
class PictureEncoder {
public:
    void RequestKeyFrame() { encoder_.RequestKeyFrame(); }
    // False when the encoder cannot be opened or refuses the picture.
    bool Encode(I420Frame& picture, int64_t presentationTimeUs, const StreamSettings& settings,
                EncodedVideoFrame* out);
    int Width() const { return encoder_.Settings().width; }
    int Height() const { return encoder_.Settings().height; }

private:
    H264Encoder encoder_;
};

}  // namespace zr::media
