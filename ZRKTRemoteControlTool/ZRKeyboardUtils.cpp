/*
 * Taps single keys through the system input injector, fetched anew for each call, with no state
 * kept in between.
 */
#include "ZRKTRemoteControlTool/ZRKeyboardUtils.h"

#include "ZRKTRemoteControlTool/SlideShowGesture.h"

using zr::os::InjectedKey;

void ZRKeyboardUtils::OnEscKeyClicked() { zr::os::SystemInputInjector()->TapKey(InjectedKey::Escape); }

void ZRKeyboardUtils::OnLeftKeyClicked() { zr::os::SystemInputInjector()->TapKey(InjectedKey::Left); }

void ZRKeyboardUtils::OnRightKeyClicked() { zr::os::SystemInputInjector()->TapKey(InjectedKey::Right); }

void ZRKeyboardUtils::TurnPage(double x1, double y1, double x2, double y2)
{
    // A steep swipe gives no key, so nothing is injected.
    if (const auto key = SlideShowKeyForSwipe(x1, y1, x2, y2))
        zr::os::SystemInputInjector()->TapKey(*key);
}
