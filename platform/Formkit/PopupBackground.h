#pragma once

class QWidget;

// A popup drawn with rounded corners and a soft shadow needs a translucent
// window; without a compositing manager X draws those pixels black, so
// there the popup stays opaque and draws its plain background instead.
// Called before the popup's native window is made. Returns whether the
// popup is translucent.
bool UseTranslucentBackgroundIfComposited(QWidget* popup);
