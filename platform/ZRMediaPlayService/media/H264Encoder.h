#pragma once

#include "platform/ZRMediaPlayService/media/EncodedVideoFrame.h"
#include "platform/ZRMediaPlayService/media/EncoderSettings.h"
#include "platform/ZRMediaPlayService/media/I420Frame.h"

#include <cstdint>

struct AVCodecContext;
struct AVPacket;

namespace zr::media {

// H.264 through libavcodec's libx264 encoder, tuned for casting: preset
// ultrafast, tune zerolatency (one frame in, one frame out), no B-frames,
// SPS and PPS repeated before every key frame. The first frame after Open
// is a key frame; RequestKeyFrame makes the next one a key frame too.
class H264Encoder {
public:
    H264Encoder();
    ~H264Encoder();
    H264Encoder(const H264Encoder&) = delete;
    H264Encoder& operator=(const H264Encoder&) = delete;

    // (Re)opens the encoder with these settings; false (logged) when
    // libx264 is missing or refuses them.
    bool Open(const EncoderSettings& settings);
    void Close();
    bool IsOpen() const { return context_ != nullptr; }
    const EncoderSettings& Settings() const { return settings_; }

    void RequestKeyFrame() { keyFrameRequested_ = true; }

    // Encodes one picture of the opened size. `presentationTimeUs` must
    // grow from frame to frame. False when the frame was not encoded.
    bool Encode(I420Frame& picture, int64_t presentationTimeUs, EncodedVideoFrame* out);

private:
    AVCodecContext* context_ = nullptr;
    AVPacket* packet_ = nullptr;
    EncoderSettings settings_;
    bool keyFrameRequested_ = true;
    int64_t lastPts_ = -1;
};

}  // namespace zr::media
