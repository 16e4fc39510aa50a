#pragma once

// Page-turn keys for a slide show, injected as a press and a release into
// this desktop session.
class ZRKeyboardUtils {
public:
    static void OnEscKeyClicked();
    static void OnLeftKeyClicked();
    static void OnRightKeyClicked();
    // The key of the swipe from (x1, y1) to (x2, y2) (SlideShowGesture.h),
    // or nothing.
    static void TurnPage(double x1, double y1, double x2, double y2);

protected:
    ZRKeyboardUtils() = default;
    ~ZRKeyboardUtils() = default;
};
