#pragma once

#include <vector>

namespace zr::os {

// A screen's rectangle in desktop pixels; right and bottom are one past
// the last pixel.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

// The screens of the X display, read through XRandR: the primary one (the
// primary output, else the first active one, else the whole root window)
// and every other active one, in output order.
struct ScreenLayout {
    ScreenRect primary;
    std::vector<ScreenRect> others;
};

// Opens the display for one query; an empty layout when there is none.
ScreenLayout CurrentScreenLayout();

}  // namespace zr::os
