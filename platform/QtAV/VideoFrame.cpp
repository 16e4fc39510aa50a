#include "platform/QtAV/VideoFrame.h"

#include "platform/logging/Logger.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace QtAV {

namespace {

// One scaler per converting thread, made again only when a size changes.
// It goes with the thread.
struct ThreadScaler {
    SwsContext* context = nullptr;
    ~ThreadScaler() { sws_freeContext(context); }

    SwsContext* For(int inWidth, int inHeight, int outWidth, int outHeight)
    {
        context = sws_getCachedContext(context, inWidth, inHeight, AV_PIX_FMT_YUV420P, outWidth, outHeight,
                                       AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
        return context;
    }
};

thread_local ThreadScaler threadScaler;

bool UsableSide(int side) { return side >= 2 && side <= VideoFrame::kMaxSide; }

}  // namespace

VideoFrame VideoFrame::fromGPU(const VideoFormat& format, int width, int height, int surfaceHeight,
                               uint8_t* planes[], int pitches[], bool, bool swapUV)
{
    VideoFrame frame;
    frame.format_ = format;
    frame.width_ = width;
    frame.height_ = height;
    frame.surfaceHeight_ = surfaceHeight;
    frame.swapUV_ = swapUV;
    if (planes && pitches) {
        for (int i = 0; i < 3; ++i) {
            frame.planes_[i] = planes[i];
            frame.pitches_[i] = pitches[i];
        }
    }
    return frame;
}

bool VideoFrame::isValid() const
{
    if (!UsableSide(width_) || !UsableSide(height_))
        return false;
    if (format_.pixelFormat() == VideoFormat::Format_RGB32)
        return !image_.isNull();
    if (format_.pixelFormat() != VideoFormat::Format_YUV420P || surfaceHeight_ < height_)
        return false;
    const int chromaWidth = (width_ + 1) / 2;
    return planes_[0] && planes_[1] && planes_[2] && pitches_[0] >= width_ && pitches_[1] >= chromaWidth &&
           pitches_[2] >= chromaWidth;
}

VideoFrame VideoFrame::to(VideoFormat::PixelFormat format, const QSize& size, const QRectF& roi) const
{
    if (format != VideoFormat::Format_YUV420P && format != VideoFormat::Format_RGB32) {
        ZRLOG(3, "VideoFrame::to") << "no conversion to pixel format " << format;
        return VideoFrame();
    }
    if (format_.pixelFormat() == VideoFormat::Format_RGB32 && size.isEmpty() && roi.isEmpty())
        return *this;
    if (!isValid() || format_.pixelFormat() != VideoFormat::Format_YUV420P) {
        ZRLOG(3, "VideoFrame::to") << "frame of " << width_ << "x" << height_ << " cannot be converted";
        return VideoFrame();
    }
    // The region of interest, on even rows and columns so the chroma
    // planes stay aligned with it.
    QRect area(0, 0, width_, height_);
    if (!roi.isEmpty())
        area = roi.toAlignedRect().intersected(area);
    area.setLeft(area.left() & ~1);
    area.setTop(area.top() & ~1);
    const QSize out = size.isEmpty() ? area.size() : size;
    if (!UsableSide(area.width()) || !UsableSide(area.height()) || !UsableSide(out.width()) ||
        !UsableSide(out.height())) {
        ZRLOG(3, "VideoFrame::to") << "conversion area or size out of range";
        return VideoFrame();
    }

    VideoFrame converted;
    converted.image_ = QImage(out, QImage::Format_RGB32);
    if (converted.image_.isNull()) {
        ZRLOG(3, "VideoFrame::to") << "no memory for a picture of " << out.width() << "x" << out.height();
        return VideoFrame();
    }
    SwsContext* scaler = threadScaler.For(area.width(), area.height(), out.width(), out.height());
    if (!scaler) {
        ZRLOG(3, "VideoFrame::to") << "no scaler for " << area.width() << "x" << area.height();
        return VideoFrame();
    }
    const int u = swapUV_ ? 2 : 1;
    const int v = swapUV_ ? 1 : 2;
    const uint8_t* source[4] = {
        planes_[0] + area.top() * pitches_[0] + area.left(),
        planes_[u] + (area.top() / 2) * pitches_[u] + area.left() / 2,
        planes_[v] + (area.top() / 2) * pitches_[v] + area.left() / 2,
        nullptr,
    };
    const int sourcePitches[4] = {pitches_[0], pitches_[u], pitches_[v], 0};
    uint8_t* target[4] = {converted.image_.bits(), nullptr, nullptr, nullptr};
    const int targetPitches[4] = {static_cast<int>(converted.image_.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler, source, sourcePitches, 0, area.height(), target, targetPitches);
    // Format_RGB32 wants the top byte set; BGRA from a YUV source leaves
    // it at 255 already.
    converted.format_ = VideoFormat(VideoFormat::Format_RGB32);
    converted.width_ = out.width();
    converted.height_ = out.height();
    converted.surfaceHeight_ = out.height();
    return converted;
}

}  // namespace QtAV
