#include "platform/ZRMediaPlayService/media/StreamSettings.h"

#include <algorithm>
#include <thread>

namespace zr::media {

int DefaultEncoderThreads() {
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, 4);
}

}  // namespace zr::media
