/*
 * Converts planar 4:2:0 to BGRA with libswscale, scaling in the same call. Each thread keeps its
 * own context, so converting threads need no lock between them.
 */
#include "platform/QtAV/swscale/SwscalePictureConverter.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace QtAV {

namespace {

// It goes with the thread.
struct ThreadScaler {
    SwsContext* context = nullptr;
    ~ThreadScaler() { sws_freeContext(context); }

    SwsContext* For(int inWidth, int inHeight, int outWidth, int outHeight)
    {
        // Gives the same context back while the sizes match, otherwise frees it and makes another.
        // The result must therefore replace the stored pointer, even when it is null. SWS_POINT
        // takes the nearest sample, with no smoothing.
        context = sws_getCachedContext(context, inWidth, inHeight, AV_PIX_FMT_YUV420P, outWidth, outHeight,
                                       AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
        return context;
    }
};

thread_local ThreadScaler threadScaler;

}  // namespace

bool SwscaleI420ToBgra(const uint8_t* const planes[3], const int pitches[3], int width, int height,
                       uint8_t* out, int outPitch, int outWidth, int outHeight)
{
    SwsContext* scaler = threadScaler.For(width, height, outWidth, outHeight);
    if (!scaler)
        return false;
    // The plane arrays are filled up to four entries, the unused ones null with pitch 0.
    const uint8_t* source[4] = {planes[0], planes[1], planes[2], nullptr};
    const int sourcePitches[4] = {pitches[0], pitches[1], pitches[2], 0};
    uint8_t* target[4] = {out, nullptr, nullptr, nullptr};
    const int targetPitches[4] = {outPitch, 0, 0, 0};
    sws_scale(scaler, source, sourcePitches, 0, height, target, targetPitches);
    return true;
}

}  // namespace QtAV
