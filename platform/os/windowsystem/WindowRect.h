#pragma once

namespace zr::os {

// A rectangle in desktop pixels; right and bottom are one past the last
// pixel, as in WindowCaptureinfo.
struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }

    WindowRect Intersected(const WindowRect& other) const {
        WindowRect r{left > other.left ? left : other.left, top > other.top ? top : other.top,
                     right < other.right ? right : other.right,
                     bottom < other.bottom ? bottom : other.bottom};
        return r.IsEmpty() ? WindowRect{} : r;
    }

    bool operator==(const WindowRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const WindowRect& o) const { return !(*this == o); }
};

}  // namespace zr::os
