#pragma once

namespace zr::os {

// Whether a compositing manager runs on the default X display (it owns
// the "_NET_WM_CM_S<screen>" selection). Without one, a window's
// transparent pixels are drawn black. False without a display.
bool CompositorRunning();

}  // namespace zr::os
