/*
 * Turns a decoder's planar picture into an RGB32 image that owns its pixels. fromGPU() records
 * pointers and pitches without checking them; isValid() does the checking, and to() relies on it
 * before it reads a plane. The colour conversion and scaling are done by one program-wide
 * function, set with InstallPictureConverter(), and until one is installed to() gives invalid
 * frames for 4:2:0 sources.
 */
#include "platform/QtAV/VideoFrame.h"

#include "platform/QtAV/PictureConverter.h"

#include "platform/logging/Logger.h"

#include <atomic>

namespace QtAV {

namespace {

// Atomic because to() may load it on a decoding thread while another thread installs a converter.
std::atomic<PictureConverter> installedConverter{nullptr};

// Both ends count: 2 and 8192 pass, 1 and 8193 do not.
bool UsableSide(int side) { return side >= 2 && side <= VideoFrame::kMaxSide; }

}  // namespace

void InstallPictureConverter(PictureConverter converter) { installedConverter = converter; }

PictureConverter InstalledPictureConverter() { return installedConverter.load(); }

VideoFrame VideoFrame::fromGPU(const VideoFormat& format, int width, int height, int surfaceHeight,
                               uint8_t* planes[], int pitches[], bool, bool swapUV)
{
    VideoFrame frame;
    frame.format_ = format;
    frame.width_ = width;
    frame.height_ = height;
    frame.surfaceHeight_ = surfaceHeight;
    frame.swapUV_ = swapUV;
    // Without both arrays the planes stay null, which isValid() refuses for a 4:2:0 frame.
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
    // Rounded up for odd widths: a 65 pixel row needs 33 chroma bytes.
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
    // A painted frame is handed back as it is, sharing its image. With a size or a region it goes
    // on to the refusal below, since only 4:2:0 is converted.
    if (format_.pixelFormat() == VideoFormat::Format_RGB32 && size.isEmpty() && roi.isEmpty())
        return *this;
    if (!isValid() || format_.pixelFormat() != VideoFormat::Format_YUV420P) {
        ZRLOG(3, "VideoFrame::to") << "frame of " << width_ << "x" << height_ << " cannot be converted";
        return VideoFrame();
    }
    // The region of interest, on even rows and columns so the chroma
    // planes stay aligned with it.
    QRect area(0, 0, width_, height_);
    // A region wholly outside the frame leaves an empty area, which the side check below refuses.
    if (!roi.isEmpty())
        area = roi.toAlignedRect().intersected(area);
    // Only the left edge moves, so the area may grow by one: columns 11 to 20 become 10 to 20, 11
    // wide.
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
    // Loaded once, so the pointer tested is the pointer called even if another is installed
    // meanwhile.
    const PictureConverter convert = installedConverter.load();
    if (!convert) {
        ZRLOG(3, "VideoFrame::to") << "no picture converter: the media plane is not loaded";
        return VideoFrame();
    }
    const int u = swapUV_ ? 2 : 1;
    const int v = swapUV_ ? 1 : 2;
    // Chroma has half the rows and columns: an area at left 10, top 4 starts 4 rows and 10 bytes
    // into luma, but 2 rows and 5 bytes into each chroma plane.
    const uint8_t* source[3] = {
        planes_[0] + area.top() * pitches_[0] + area.left(),
        planes_[u] + (area.top() / 2) * pitches_[u] + area.left() / 2,
        planes_[v] + (area.top() / 2) * pitches_[v] + area.left() / 2,
    };
    const int sourcePitches[3] = {pitches_[0], pitches_[u], pitches_[v]};
    if (!convert(source, sourcePitches, area.width(), area.height(), converted.image_.bits(),
                 static_cast<int>(converted.image_.bytesPerLine()), out.width(), out.height())) {
        ZRLOG(3, "VideoFrame::to") << "no scaler for " << area.width() << "x" << area.height();
        return VideoFrame();
    }
    // Format_RGB32 wants the top byte set; BGRA from a YUV source leaves
    // it at 255 already.
    converted.format_ = VideoFormat(VideoFormat::Format_RGB32);
    converted.width_ = out.width();
    converted.height_ = out.height();
    converted.surfaceHeight_ = out.height();
    return converted;
}

}  // namespace QtAV
