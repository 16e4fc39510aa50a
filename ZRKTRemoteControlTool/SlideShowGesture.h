#pragma once

#include "platform/os/input/InputInjector.h"

#include <optional>

// The page turn a left-button swipe over a slide show stands for, in the
// absolute units of the channel (0..65535, not pixels): a tap (under 300
// both ways) is the next page; a swipe within 30 degrees of the horizontal
// is the previous page to the right and the next page to the left; a
// steeper swipe is nothing.
std::optional<zr::os::InjectedKey> SlideShowKeyForSwipe(double pressX, double pressY,
                                                        double releaseX, double releaseY);
