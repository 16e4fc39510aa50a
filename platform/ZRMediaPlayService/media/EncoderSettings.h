#pragma once

namespace zr::media {

struct EncoderSettings {
    int width = 0;   // even
    int height = 0;  // even
    int bitRateKbps = 8000;
    int frameRate = 60;
    // libx264's own choice of threads is far slower for low latency
    // (sliced threads, one picture at a time), so the count is always set.
    int threads = 4;

    bool operator==(const EncoderSettings& o) const {
        return width == o.width && height == o.height && bitRateKbps == o.bitRateKbps &&
               frameRate == o.frameRate && threads == o.threads;
    }
    bool operator!=(const EncoderSettings& o) const { return !(*this == o); }
};

}  // namespace zr::media
