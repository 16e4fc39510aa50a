#pragma once

#include <cstdint>
#include <functional>

class ZRRemoteMessageWindow;

// What the main window does with the native messages of its queue, in this
// order: a session unlock broadcasts a settings change; a full-screen
// notice goes to the controller; the host's port message starts the
// remote-input client on that port. Other messages pass unhandled. On the
// GUI thread.
class HostLinkNativeEvents {
public:
    // `remote` may be null (no remote message window); `fullScreenChange`
    // is AppController::WndFullScreenChange.
    HostLinkNativeEvents(ZRRemoteMessageWindow* remote, std::function<void(bool)> fullScreenChange);

    // True when the message was one of the three.
    bool HandleNativeMessage(uint32_t message, int64_t wParam, int64_t lParam);

private:
    ZRRemoteMessageWindow* remote_;
    std::function<void(bool)> fullScreenChange_;
};
