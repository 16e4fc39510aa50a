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
    // The finest quantiser the rate control may use. The bit rate (the
    // clarity class) stays the cap on a busy picture; the floor keeps a
    // calm one from spending that whole rate on a near-lossless copy
    // (QP 18 is beyond what a person sees on a screen's content). A floor
    // rather than a constant quality: the clarity classes keep their
    // meaning for busy pictures, and the quality never drops below what
    // the bit rate buys. 0: no floor.
    int qpMin = 18;

    bool operator==(const EncoderSettings& o) const {
        return width == o.width && height == o.height && bitRateKbps == o.bitRateKbps &&
               frameRate == o.frameRate && threads == o.threads && qpMin == o.qpMin;
    }
    bool operator!=(const EncoderSettings& o) const { return !(*this == o); }
};

}  // namespace zr::media
