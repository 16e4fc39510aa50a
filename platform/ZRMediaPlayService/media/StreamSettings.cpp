/*
 * Picks a thread count from a picture's size, within what the machine's cores allow.
 */
#include "platform/ZRMediaPlayService/media/StreamSettings.h"

#include <algorithm>
#include <thread>

namespace zr::media {

namespace {

// A quarter of a 1080p picture.
constexpr long kPixelsPerThread = 1920L * 1080L / 4;

int UsableCores() {
    const int cores = int(std::thread::hardware_concurrency());
    // The floor covers hardware_concurrency() returning 0, and keeps the clamp's upper bound at 1
    // or more.
    return std::max(1, cores - 2);
}

}  // namespace

int DefaultEncoderThreads(int width, int height) {
    const long pixels = long(std::max(width, 1)) * long(std::max(height, 1));
    // Rounds up: 1280x720 is 1.78 quarters, so 2.
    const int wanted = int((pixels + kPixelsPerThread - 1) / kPixelsPerThread);
    return std::clamp(wanted, 1, std::min(UsableCores(), 16));
}

int DefaultConverterThreads() { return DefaultEncoderThreads(3840, 2160); }

}  // namespace zr::media
