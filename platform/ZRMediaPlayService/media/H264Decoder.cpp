/*
 * Feeds access units to libavcodec and hands the resulting pictures to the callback before Decode
 * returns. The constructor sets up the context; a null context_ marks a decoder that could not be
 * opened, and Decode then refuses all data. Decode sends one packet and drains the pictures it
 * yields, while Deliver checks each picture's size, converts it to 4:2:0 if need be and calls
 * back.
 */
#include "platform/ZRMediaPlayService/media/H264Decoder.h"

#include "platform/ZRMediaPlayService/media/StreamSettings.h"
#include "platform/logging/Logger.h"

#include <algorithm>

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace zr::media {
namespace {

// Pictures larger than this are not decoded: no receiver screen is, and
// a corrupt SPS must not make the decoder allocate gigabytes.
constexpr int kMaxPictureSide = 8192;

}  // namespace

int DefaultDecoderThreads() { return std::min(8, DefaultEncoderThreads(3840, 2160)); }

H264Decoder::H264Decoder(DecodedFrameCallback onFrame, int threads) : onFrame_(std::move(onFrame)) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec) {
        ZRLOG(3, "H264Decoder::H264Decoder") << "libavcodec has no H.264 decoder";
        return;
    }
    context_ = avcodec_alloc_context3(codec);
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    converted_ = av_frame_alloc();
    if (!context_ || !packet_ || !frame_ || !converted_) {
        // Freeing the context also nulls it, so IsReady answers false; the other objects are left
        // to the destructor.
        avcodec_free_context(&context_);
        return;
    }
    context_->flags |= AV_CODEC_FLAG_LOW_DELAY;
    // Slice threads keep one picture in, one picture out; frame threads
    // would hold pictures back.
    context_->thread_type = FF_THREAD_SLICE;
    context_->thread_count = threads > 0 ? threads : DefaultDecoderThreads();
    // 8192 * 8192 / 4 is 16,777,216 pixels, so a 3840x2160 picture (8,294,400) fits, while one
    // with both sides at 8192 does not.
    context_->max_pixels = int64_t(kMaxPictureSide) * kMaxPictureSide / 4;
    if (avcodec_open2(context_, codec, nullptr) < 0) {
        ZRLOG(3, "H264Decoder::H264Decoder") << "The H.264 decoder cannot be opened";
        avcodec_free_context(&context_);
    }
}

// The free functions accept null, so this also clears up after a constructor that stopped half
// way.
H264Decoder::~H264Decoder() {
    avcodec_free_context(&context_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    av_frame_free(&converted_);
    sws_freeContext(scaler_);
}

int H264Decoder::Decode(const uint8_t* data, size_t size, int64_t presentationTimeUs) {
    // av_new_packet takes an int and adds its padding to it, so the size has to stay well below
    // INT32_MAX.
    if (!context_ || !data || size == 0 || size > INT32_MAX / 2)
        return -1;
    // The decoder reads up to its padding past the end of a packet, so the
    // bytes are copied into a padded packet of its own.
    if (av_new_packet(packet_, int(size)) < 0)
        return -1;
    memcpy(packet_->data, data, size);
    packet_->pts = presentationTimeUs;
    int result = avcodec_send_packet(context_, packet_);
    // The decoder keeps its own reference to the data it accepted, so the packet is released here
    // for success and failure alike.
    av_packet_unref(packet_);
    if (result < 0) {
        ++errors_;
        ZRLOG(2, "H264Decoder::Decode") << "Skipping undecodable video (" << size << " bytes)";
        return -1;
    }
    int delivered = 0;
    for (;;) {
        result = avcodec_receive_frame(context_, frame_);
        // EAGAIN is the normal end: the decoder needs more data before it can give another
        // picture.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            break;
        // An error here ends the draining without turning the result into -1: pictures already
        // delivered still count.
        if (result < 0) {
            ++errors_;
            ZRLOG(2, "H264Decoder::Decode") << "Skipping a picture that does not decode";
            break;
        }
        if (Deliver())
            ++delivered;
        av_frame_unref(frame_);
    }
    return delivered;
}

bool H264Decoder::Deliver() {
    AVFrame* picture = frame_;
    if (frame_->width < 2 || frame_->height < 2 || frame_->width > kMaxPictureSide ||
        frame_->height > kMaxPictureSide)
        return false;
    // Both formats have the same plane layout and go out as they are; they differ only in the
    // range of the values.
    if (frame_->format != AV_PIX_FMT_YUV420P && frame_->format != AV_PIX_FMT_YUVJ420P) {
        scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height,
                                       AVPixelFormat(frame_->format), frame_->width, frame_->height,
                                       AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr, nullptr);
        // The target planes are reused until the size changes. A new frame is 0x0, so the first
        // picture to be converted allocates them.
        if (converted_->width != frame_->width || converted_->height != frame_->height) {
            av_frame_unref(converted_);
            converted_->format = AV_PIX_FMT_YUV420P;
            converted_->width = frame_->width;
            converted_->height = frame_->height;
            if (av_frame_get_buffer(converted_, 0) < 0)
                return false;
        }
        if (!scaler_ || sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height,
                                  converted_->data, converted_->linesize) < 0)
            return false;
        picture = converted_;
    }
    ++framesDecoded_;
    // The time comes from frame_ in both cases, since the conversion fills in only the pixels of
    // converted_.
    if (onFrame_)
        onFrame_(picture->width, picture->height, picture->data, picture->linesize, frame_->pts);
    return true;
}

}  // namespace zr::media
