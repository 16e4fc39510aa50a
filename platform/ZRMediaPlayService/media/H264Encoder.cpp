/*
 * Wraps one libx264 context that turns I420 pictures into H.264 access units. Open has to succeed
 * before Encode: it drops any earlier context, sets up the rate control and asks for a key frame.
 * Encode sends one picture and takes one packet back within the same call. A request for a key
 * frame stays pending until a key frame has really come out.
 */
#include "platform/ZRMediaPlayService/media/H264Encoder.h"

#include "platform/logging/Logger.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

namespace zr::media {

H264Encoder::H264Encoder() = default;

H264Encoder::~H264Encoder() { Close(); }

// Both calls accept null and null the pointer they free, so Close may run twice or on an encoder
// that was never opened.
void H264Encoder::Close() {
    avcodec_free_context(&context_);
    av_packet_free(&packet_);
}

bool H264Encoder::Open(const EncoderSettings& settings) {
    Close();
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) {
        ZRLOG(3, "H264Encoder::Open") << "libavcodec has no libx264 encoder";
        return false;
    }
    if (settings.width < 2 || settings.height < 2 || (settings.width | settings.height) & 1 ||
        settings.frameRate < 1 || settings.bitRateKbps < 1) {
        ZRLOG(3, "H264Encoder::Open") << "Unusable settings " << settings.width << "x"
                                      << settings.height << " at " << settings.frameRate
                                      << " fps, " << settings.bitRateKbps << " kbit/s";
        return false;
    }
    context_ = avcodec_alloc_context3(codec);
    packet_ = av_packet_alloc();
    if (!context_ || !packet_) {
        Close();
        return false;
    }
    context_->width = settings.width;
    context_->height = settings.height;
    context_->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is a microsecond, so presentation times go in unscaled.
    context_->time_base = AVRational{1, 1000000};
    context_->framerate = AVRational{settings.frameRate, 1};
    const int64_t bitRate = int64_t(settings.bitRateKbps) * 1000;
    context_->bit_rate = bitRate;
    context_->rc_max_rate = bitRate;
    // Half a second of buffer: enough for a key frame, short enough that
    // the rate settles quickly after a change.
    context_->rc_buffer_size = int(bitRate / 2);
    context_->max_b_frames = 0;
    // Ten seconds between regular key frames at the nominal rate: 600 pictures at 60 fps.
    context_->gop_size = settings.frameRate * 10;
    if (settings.qpMin > 0)
        context_->qmin = settings.qpMin;
    context_->thread_count = settings.threads < 1 ? 1 : settings.threads;
    av_opt_set(context_->priv_data, "preset", "ultrafast", 0);
    av_opt_set(context_->priv_data, "tune", "zerolatency", 0);
    av_opt_set_int(context_->priv_data, "forced-idr", 1, 0);
    const int result = avcodec_open2(context_, codec, nullptr);
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {0};
        av_strerror(result, text, sizeof text);
        ZRLOG(3, "H264Encoder::Open") << "libx264 refused " << settings.width << "x"
                                      << settings.height << ": " << text;
        Close();
        return false;
    }
    // Stored on success only: after a failed Open, Settings() still tells the previous values, so
    // IsOpen has to be asked too.
    settings_ = settings;
    keyFrameRequested_ = true;
    lastPts_ = -1;
    return true;
}

bool H264Encoder::Encode(I420Frame& picture, int64_t presentationTimeUs, EncodedVideoFrame* out) {
    if (!context_ || picture.Width() != settings_.width || picture.Height() != settings_.height)
        return false;
    AVFrame* frame = picture.Raw();
    // libx264 refuses a time stamp that does not grow.
    const int64_t pts = presentationTimeUs > lastPts_ ? presentationTimeUs : lastPts_ + 1;
    // After a picture at 1000, another one at 1000 or at 900 goes in as 1001; the output still
    // carries the caller's own time.
    frame->pts = pts;
    frame->pict_type = keyFrameRequested_ ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    int result = avcodec_send_frame(context_, frame);
    // The frame belongs to the caller and may be used for the next picture, so the forced type
    // must not stick to it.
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    if (result < 0) {
        ZRLOG(3, "H264Encoder::Encode") << "The encoder refused a frame: " << result;
        return false;
    }
    lastPts_ = pts;
    result = avcodec_receive_packet(context_, packet_);
    // Having no packet ready also ends here, with a key frame request still pending.
    if (result < 0)
        return false;
    out->bytes.assign(packet_->data, packet_->data + packet_->size);
    out->presentationTimeUs = presentationTimeUs;
    out->keyFrame = (packet_->flags & AV_PKT_FLAG_KEY) != 0;
    if (out->keyFrame)
        keyFrameRequested_ = false;
    av_packet_unref(packet_);
    return true;
}

}  // namespace zr::media
