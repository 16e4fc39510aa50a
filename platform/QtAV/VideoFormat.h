#pragma once

namespace QtAV {

// The pixel format of a frame, numbered as the renderer's callers number
// them: 15 is planar YUV 4:2:0 (three planes, chroma halved both ways).
class VideoFormat {
public:
    enum PixelFormat {
        Format_Invalid = -1,
        Format_RGB32 = 2,  // 0xffRRGGBB words, QImage::Format_RGB32
        Format_YUV420P = 15,
    };

    VideoFormat() = default;
    VideoFormat(PixelFormat format) : format_(format) {}  // NOLINT: a format is its number

    PixelFormat pixelFormat() const { return format_; }
    bool isValid() const { return format_ == Format_RGB32 || format_ == Format_YUV420P; }
    bool operator==(const VideoFormat& other) const { return format_ == other.format_; }

private:
    PixelFormat format_ = Format_Invalid;
};

}  // namespace QtAV
