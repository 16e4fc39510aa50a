#pragma once

namespace zr::media {

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize& o) const { return width == o.width && height == o.height; }
    bool operator!=(const PictureSize& o) const { return !(*this == o); }
};

// The size a captured area is encoded at: scaled down (aspect kept) so
// that it is no taller than `maxHeight` (0: no limit) and no wider than
// the encoder's limit, both sides even and at least 2.
PictureSize OutputSizeFor(int capturedWidth, int capturedHeight, int maxHeight);

}  // namespace zr::media
