#pragma once

#include <cstdint>

namespace QtAV {

// Converts an I420 area into the painted form: `planes` point at the
// area's top-left pixel in Y, U and V (with their `pitches`), `width` x
// `height` even-aligned; `out` receives outWidth x outHeight BGRA pixels
// (alpha 255) with `outPitch` bytes a row, scaled nearest-neighbour. False
// when it cannot. Called on the decoding thread.
using PictureConverter = bool (*)(const uint8_t* const planes[3], const int pitches[3], int width,
                                  int height, uint8_t* out, int outPitch, int outWidth, int outHeight);

// The converter VideoFrame::to uses. It comes with the media plane that
// decodes the pictures, so this library needs no codec library of its
// own; without one, to() refuses (logged).
void InstallPictureConverter(PictureConverter converter);
PictureConverter InstalledPictureConverter();

}  // namespace QtAV
