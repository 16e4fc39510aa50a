#pragma once

#include <functional>

// Starts the virtual monitor program ZRExtendScreen (nothing while the
// one this program started runs); tests put a counter in its place.
bool StartExtendScreen();
void SetExtendScreenStartForTesting(std::function<bool()> start);
