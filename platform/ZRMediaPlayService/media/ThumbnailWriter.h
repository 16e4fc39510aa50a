#pragma once

#include "platform/ZRMediaPlayService/media/BgraImage.h"

#include <string>

namespace zr::media {

// Writes a picture scaled down to at most `maxWidth` pixels across as a
// binary PPM file (which QImage reads), replacing `path` in one step.
// False (logged) when it cannot be written.
bool WriteThumbnail(const BgraImage& image, int maxWidth, const std::string& path);

}  // namespace zr::media
