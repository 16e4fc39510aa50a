/*
 * Scales a picture into an RGB buffer with swscale, then saves it under a temporary name beside
 * the target. The rename comes last, after the write and the close have both succeeded, so a
 * reader of the path finds either the old picture or the complete new one. A failure in those
 * steps removes the temporary file.
 */
#include "platform/ZRMediaPlayService/media/ThumbnailWriter.h"

#include "platform/logging/Logger.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace zr::media {

bool WriteThumbnail(const BgraImage& image, int maxWidth, const std::string& path) {
    if (!image.pixels || image.width < 1 || image.height < 1 || maxWidth < 1)
        return false;
    int width = image.width, height = image.height;
    if (width > maxWidth) {
        // Keeps the proportions: 3840x2160 at a limit of 320 gives 2160 * 320 / 3840 = 180 rows.
        // The product is 64-bit against overflow, and a very flat picture keeps one row.
        height = std::max(1, int(int64_t(height) * maxWidth / width));
        width = maxWidth;
    }
    SwsContext* scaler = sws_getContext(image.width, image.height, AV_PIX_FMT_BGR0, width, height,
                                        AV_PIX_FMT_RGB24, SWS_AREA, nullptr, nullptr, nullptr);
    if (!scaler)
        return false;
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    const uint8_t* in[4] = {image.pixels, nullptr, nullptr, nullptr};
    const int inPitch[4] = {image.stride, 0, 0, 0};
    uint8_t* out[4] = {rgb.data(), nullptr, nullptr, nullptr};
    // Rows are packed without padding, as PPM wants them, so one fwrite can send the buffer.
    const int outPitch[4] = {width * 3, 0, 0, 0};
    const int rows = sws_scale(scaler, in, inPitch, 0, image.height, out, outPitch);
    sws_freeContext(scaler);
    if (rows != height)
        return false;

    const std::string temporary = path + ".part";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        ZRLOG(2, "WriteThumbnail") << "Cannot write " << temporary;
        return false;
    }
    const bool written = std::fprintf(file, "P6\n%d %d\n255\n", width, height) > 0 &&
                         std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    // Buffered bytes may reach the disk only here, so a full disk can show up as a failed close.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        ZRLOG(2, "WriteThumbnail") << "Cannot write " << path;
        return false;
    }
    return true;
}

}  // namespace zr::media
