#pragma once

#include "platform/ZRMediaPlayService/media/BgraImage.h"
#include "platform/ZRMediaPlayService/media/I420Frame.h"

struct SwsContext;

namespace zr::media {

// Turns captured BGRA pixels into I420 of the output size, scaling when
// the sizes differ. The scaler is made again only when a size changes.
class FrameConverter {
public:
    explicit FrameConverter(int threads = 1);
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    // False (logged) when the sizes are not usable or memory runs out.
    bool Convert(const BgraImage& in, int outWidth, int outHeight, I420Frame* out);

private:
    bool Prepare(int inWidth, int inHeight, int outWidth, int outHeight);

    int threads_;
    SwsContext* context_ = nullptr;
    int inWidth_ = 0, inHeight_ = 0, outWidth_ = 0, outHeight_ = 0;
};

}  // namespace zr::media
