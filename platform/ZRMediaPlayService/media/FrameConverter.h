#pragma once

#include "platform/ZRMediaPlayService/media/BgraImage.h"
#include "platform/ZRMediaPlayService/media/I420Frame.h"
#include "platform/ZRMediaPlayService/media/ParallelBands.h"

#include <vector>

struct SwsContext;

namespace zr::media {

// How pictures of the captured size are converted; scaled ones always go
// through libswscale.
enum class ConversionMethod {
    Libyuv,    // libyuv's ARGBToI420 (the faster, measured by the casting benchmark)
    Swscale,   // libswscale, also the fallback when libyuv refuses
};

// Turns captured BGRA pixels into I420 of the output size, scaling when
// the sizes differ. Without scaling the picture is cut into bands of rows
// (about one for each quarter of a 1080p picture, as many as there are
// threads at most) converted at the same time, one scaler each (a scaler
// works through its rows one after another). Scalers are made again only
// when a size changes.
class FrameConverter {
public:
    explicit FrameConverter(int threads = 1, ConversionMethod method = ConversionMethod::Libyuv);
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    // False (logged) when the sizes are not usable or memory runs out.
    bool Convert(const BgraImage& in, int outWidth, int outHeight, I420Frame* out);

private:
    struct Band {
        SwsContext* scaler = nullptr;
        int firstRow = 0;  // in the output, even
        int rows = 0;      // in the output
    };
    bool Prepare(int inWidth, int inHeight, int outWidth, int outHeight);
    void Release();

    ParallelBands workers_;
    ConversionMethod method_;
    std::vector<Band> bands_;
    int inWidth_ = 0, inHeight_ = 0, outWidth_ = 0, outHeight_ = 0;
};

}  // namespace zr::media
