#pragma once

#include "platform/QtAV/VideoFormat.h"

#include <QImage>
#include <QRectF>
#include <QSize>

#include <cstdint>

namespace QtAV {

// One video picture. A frame made by fromGPU only points at the caller's
// planes; to() makes the frame that owns its pixels, converted once into
// the picture the renderer paints (RGB32), so the caller may reuse its
// buffers as soon as to() returns.
class VideoFrame {
public:
    VideoFrame() = default;

    // Wraps the caller's planes (Y, U, V for 4:2:0) without copying them.
    // `surfaceHeight` is the height the planes were allocated for; the
    // copy flag and the chroma swap are those of the decoder's memory.
    static VideoFrame fromGPU(const VideoFormat& format, int width, int height, int surfaceHeight,
                              uint8_t* planes[], int pitches[], bool optimizedCopy = true,
                              bool swapUV = false);

    // The frame's own copy. `format` 15 (the source's own) or RGB32 both
    // give the painted form; `size` empty keeps the frame's size, else the
    // picture is scaled to it; `roi` empty takes the whole frame. An
    // invalid frame (logged) when the source cannot be converted.
    VideoFrame to(VideoFormat::PixelFormat format, const QSize& size = QSize(), const QRectF& roi = QRectF()) const;

    bool isValid() const;
    int width() const { return width_; }
    int height() const { return height_; }
    QSize size() const { return QSize(width_, height_); }
    VideoFormat format() const { return format_; }
    // The owned picture (null for a frame that only wraps planes).
    const QImage& image() const { return image_; }

    // Pictures above this side are refused (the decoder's own limit).
    static constexpr int kMaxSide = 8192;

private:
    VideoFormat format_;
    int width_ = 0;
    int height_ = 0;
    int surfaceHeight_ = 0;
    bool swapUV_ = false;
    const uint8_t* planes_[3] = {nullptr, nullptr, nullptr};
    int pitches_[3] = {0, 0, 0};
    QImage image_;
};

}  // namespace QtAV
