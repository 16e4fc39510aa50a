/*
 * Keeps the picture in a reference-counted AVFrame. Allocate must have succeeded before Plane or
 * Pitch is used; Width and Height answer 0 without a frame.
 */
#include "platform/ZRMediaPlayService/media/I420Frame.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace zr::media {

I420Frame::I420Frame() : frame_(av_frame_alloc()) {}

I420Frame::~I420Frame() { av_frame_free(&frame_); }

bool I420Frame::Allocate(int width, int height) {
    if (!frame_)
        return false;
    // The encoder may still hold a reference to the planes; the frame then gets a copy of its own
    // instead of changing them under it.
    if (frame_->data[0] && frame_->width == width && frame_->height == height)
        return av_frame_make_writable(frame_) == 0;
    av_frame_unref(frame_);
    frame_->format = AV_PIX_FMT_YUV420P;
    frame_->width = width;
    frame_->height = height;
    return av_frame_get_buffer(frame_, 0) == 0;
}

int I420Frame::Width() const { return frame_ ? frame_->width : 0; }
int I420Frame::Height() const { return frame_ ? frame_->height : 0; }
uint8_t* I420Frame::Plane(int index) { return frame_->data[index]; }
const uint8_t* I420Frame::Plane(int index) const { return frame_->data[index]; }
int I420Frame::Pitch(int index) const { return frame_->linesize[index]; }

}  // namespace zr::media
