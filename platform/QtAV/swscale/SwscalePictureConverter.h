#pragma once

#include "platform/QtAV/PictureConverter.h"

namespace QtAV {

// The picture converter over libswscale: one scaler per converting
// thread, made again only when a size changes.
bool SwscaleI420ToBgra(const uint8_t* const planes[3], const int pitches[3], int width, int height,
                       uint8_t* out, int outPitch, int outWidth, int outHeight);

}  // namespace QtAV
