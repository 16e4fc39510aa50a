#include "platform/ZRMediaPlayService/media/FrameConverter.h"

#include "platform/logging/Logger.h"

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace zr::media {
namespace {

void KeepPixels(void*, uint8_t*) {}

}  // namespace

FrameConverter::FrameConverter(int threads) : threads_(threads < 1 ? 1 : threads) {}

FrameConverter::~FrameConverter() { sws_freeContext(context_); }

bool FrameConverter::Prepare(int inWidth, int inHeight, int outWidth, int outHeight) {
    if (context_ && inWidth == inWidth_ && inHeight == inHeight_ && outWidth == outWidth_ &&
        outHeight == outHeight_)
        return true;
    sws_freeContext(context_);
    context_ = sws_alloc_context();
    if (!context_)
        return false;
    const bool scaling = inWidth != outWidth || inHeight != outHeight;
    av_opt_set_int(context_, "srcw", inWidth, 0);
    av_opt_set_int(context_, "srch", inHeight, 0);
    av_opt_set_int(context_, "src_format", AV_PIX_FMT_BGR0, 0);
    av_opt_set_int(context_, "dstw", outWidth, 0);
    av_opt_set_int(context_, "dsth", outHeight, 0);
    av_opt_set_int(context_, "dst_format", AV_PIX_FMT_YUV420P, 0);
    av_opt_set_int(context_, "sws_flags", scaling ? SWS_BILINEAR : SWS_POINT, 0);
    av_opt_set_int(context_, "threads", threads_, 0);
    if (sws_init_context(context_, nullptr, nullptr) < 0) {
        ZRLOG(3, "FrameConverter::Prepare") << "No scaler for " << inWidth << "x" << inHeight
                                            << " to " << outWidth << "x" << outHeight;
        sws_freeContext(context_);
        context_ = nullptr;
        return false;
    }
    inWidth_ = inWidth;
    inHeight_ = inHeight;
    outWidth_ = outWidth;
    outHeight_ = outHeight;
    return true;
}

bool FrameConverter::Convert(const BgraImage& in, int outWidth, int outHeight, I420Frame* out) {
    if (!in.pixels || in.width < 2 || in.height < 2 || in.stride < in.width * 4 ||
        outWidth < 2 || outHeight < 2 || (outWidth | outHeight) & 1)
        return false;
    if (!Prepare(in.width, in.height, outWidth, outHeight) || !out->Allocate(outWidth, outHeight))
        return false;

    // The scaler wants reference-counted frames; the captured pixels are
    // lent for the call only, so their buffer frees nothing.
    AVFrame* source = av_frame_alloc();
    if (!source)
        return false;
    const size_t bytes = size_t(in.stride) * size_t(in.height);
    source->buf[0] = av_buffer_create(const_cast<uint8_t*>(in.pixels), bytes, KeepPixels, nullptr,
                                      AV_BUFFER_FLAG_READONLY);
    source->data[0] = const_cast<uint8_t*>(in.pixels);
    source->linesize[0] = in.stride;
    source->width = in.width;
    source->height = in.height;
    source->format = AV_PIX_FMT_BGR0;
    const int result = source->buf[0] ? sws_scale_frame(context_, out->Raw(), source) : -1;
    av_frame_free(&source);
    if (result < 0) {
        ZRLOG(3, "FrameConverter::Convert") << "Conversion to I420 failed: " << result;
        return false;
    }
    return true;
}

}  // namespace zr::media
