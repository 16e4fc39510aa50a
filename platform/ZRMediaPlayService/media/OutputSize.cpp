/*
 * Computes one scale from the height limit, tightens it when the width is still too large, and
 * makes both sides even.
 */
#include "platform/ZRMediaPlayService/media/OutputSize.h"

#include <algorithm>

namespace zr::media {
namespace {

// H.264 level 5.2's widest picture at 16:9 and beyond it receivers choke.
constexpr int kMaxWidth = 4096;

int EvenAtLeastTwo(double value) { return std::max(2, int(value) & ~1); }

}  // namespace

PictureSize OutputSizeFor(int capturedWidth, int capturedHeight, int maxHeight) {
    if (capturedWidth < 1 || capturedHeight < 1)
        return {};
    double scale = 1.0;
    if (maxHeight > 0 && capturedHeight > maxHeight)
        scale = double(maxHeight) / capturedHeight;
    // 7680x2160 without a height limit becomes 4096x1152. The new scale is smaller than the old
    // one, so a height limit still holds.
    if (capturedWidth * scale > kMaxWidth)
        scale = double(kMaxWidth) / capturedWidth;
    return {EvenAtLeastTwo(capturedWidth * scale + 0.5), EvenAtLeastTwo(capturedHeight * scale + 0.5)};
}

}  // namespace zr::media
