/*
 * Converts a picture in two steps: Prepare cuts the output into bands with a scaler each, then
 * Convert has the worker pool fill all bands of the one output frame at the same time. The bands
 * are kept between calls and serve as long as the four sizes stay the same. Bands start on even
 * rows, so no two of them write the same chroma row.
 */
#include "platform/ZRMediaPlayService/media/FrameConverter.h"

#include "platform/logging/Logger.h"

extern "C" {
#include <libswscale/swscale.h>
}
#include <libyuv/convert.h>

#include <atomic>

namespace zr::media {
namespace {

// Below this many rows or pixels a band is not worth a thread of its own.
constexpr int kMinBandRows = 64;
constexpr long kMinBandPixels = 1920L * 1080L / 4;

}  // namespace

FrameConverter::FrameConverter(int threads, ConversionMethod method)
    : workers_(threads), method_(method) {}

FrameConverter::~FrameConverter() { Release(); }

// Leaves no bands, which Prepare takes as nothing cached, so after a failure the next call builds
// them anew.
void FrameConverter::Release() {
    for (auto& band : bands_)
        sws_freeContext(band.scaler);
    bands_.clear();
    inWidth_ = inHeight_ = outWidth_ = outHeight_ = 0;
}

bool FrameConverter::Prepare(int inWidth, int inHeight, int outWidth, int outHeight) {
    if (!bands_.empty() && inWidth == inWidth_ && inHeight == inHeight_ && outWidth == outWidth_ &&
        outHeight == outHeight_)
        return true;
    Release();
    const bool scaling = inWidth != outWidth || inHeight != outHeight;
    // A scaler's filter reaches across rows, so a scaled picture is one band.
    const long pixels = long(outWidth) * long(outHeight);
    // At 1920x1080 with eight threads the three limits are 8, 1080 / 64 = 16 and 4 quarter
    // pictures, so four bands of 270 rows are cut.
    int count = scaling ? 1
                        : std::min({workers_.Count(), std::max(1, outHeight / kMinBandRows),
                                    int(std::max(1L, (pixels + kMinBandPixels - 1) / kMinBandPixels))});
    // Rounded up (and to even), so that no more bands than threads are cut.
    const int rowsPerBand = ((outHeight + count - 1) / count + 1) & ~1;
    // The last band takes what is left: 1082 rows in four bands give 271, made even as 272, and so
    // 272, 272, 272 and 266 rows.
    for (int first = 0; first < outHeight; first += rowsPerBand) {
        Band band;
        band.firstRow = first;
        band.rows = std::min(rowsPerBand, outHeight - first);
        const int inRows = scaling ? inHeight : band.rows;
        // Full chroma input keeps swscale on its fast packed-RGB path.
        band.scaler = sws_getContext(inWidth, inRows, AV_PIX_FMT_BGR0, outWidth, band.rows,
                                     AV_PIX_FMT_YUV420P,
                                     (scaling ? SWS_BILINEAR : SWS_FAST_BILINEAR) | SWS_FULL_CHR_H_INP,
                                     nullptr, nullptr, nullptr);
        if (!band.scaler) {
            ZRLOG(3, "FrameConverter::Prepare") << "No scaler for " << inWidth << "x" << inHeight
                                                << " to " << outWidth << "x" << outHeight;
            Release();
            return false;
        }
        bands_.push_back(band);
    }
    inWidth_ = inWidth;
    inHeight_ = inHeight;
    outWidth_ = outWidth;
    outHeight_ = outHeight;
    return true;
}

bool FrameConverter::Convert(const BgraImage& in, int outWidth, int outHeight, I420Frame* out) {
    // Odd output sizes are refused because one chroma sample covers two by two pixels. A stride
    // may be longer than the row, but a negative one (a bottom-up picture) fails here.
    if (!in.pixels || in.width < 2 || in.height < 2 || in.stride < in.width * 4 ||
        outWidth < 2 || outHeight < 2 || (outWidth | outHeight) & 1)
        return false;
    if (!Prepare(in.width, in.height, outWidth, outHeight) || !out->Allocate(outWidth, outHeight))
        return false;

    // Atomic because several bands may set it at the same time.
    std::atomic<bool> failed{false};
    const bool scaling = bands_.size() == 1 && (in.width != outWidth || in.height != outHeight);
    auto convertBand = [&](int index) {
        if (index >= int(bands_.size()))
            return;
        const Band& band = bands_[size_t(index)];
        const int inFirstRow = scaling ? 0 : band.firstRow;
        const uint8_t* source[4] = {in.pixels + size_t(inFirstRow) * size_t(in.stride), nullptr,
                                    nullptr, nullptr};
        const int sourcePitch[4] = {in.stride, 0, 0, 0};
        // One chroma row serves two luma rows: the band that starts at row 270 writes U and V from
        // row 135.
        uint8_t* target[4] = {out->Plane(0) + size_t(band.firstRow) * size_t(out->Pitch(0)),
                              out->Plane(1) + size_t(band.firstRow / 2) * size_t(out->Pitch(1)),
                              out->Plane(2) + size_t(band.firstRow / 2) * size_t(out->Pitch(2)),
                              nullptr};
        const int targetPitch[4] = {out->Pitch(0), out->Pitch(1), out->Pitch(2), 0};
        const int inRows = scaling ? in.height : band.rows;
        // libyuv names ARGB after the 32-bit word, which lies in little-endian memory as B, G, R,
        // A and so matches the input. A non-zero answer falls through to the band's scaler.
        if (!scaling && method_ == ConversionMethod::Libyuv &&
            libyuv::ARGBToI420(source[0], in.stride, target[0], targetPitch[0], target[1],
                               targetPitch[1], target[2], targetPitch[2], outWidth, band.rows) == 0)
            return;
        // To its scaler each band is a whole picture, hence the slice start of 0 even for lower
        // bands; any other count than the band's rows is a failure.
        if (sws_scale(band.scaler, source, sourcePitch, 0, inRows, target, targetPitch) !=
            band.rows)
            failed = true;
    };
    workers_.Run(convertBand, int(bands_.size()));
    if (failed.load()) {
        ZRLOG(3, "FrameConverter::Convert") << "Conversion to I420 failed";
        return false;
    }
    return true;
}

}  // namespace zr::media
