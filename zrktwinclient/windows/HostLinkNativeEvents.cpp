/*
 * Compares a native message with three known ones in turn and acts on the first match. The return
 * value tells the caller whether the message was used up; a matching message with an unsuitable
 * wParam counts as unhandled.
 */
#include "zrktwinclient/windows/HostLinkNativeEvents.h"

#include "ZRKTRemoteControlTool/RemoteControlClient.h"
#include "platform/ZRUtils/AppBarMessage.h"
#include "platform/os/session/SessionNotification.h"
#include "zrktwinclient/windows/ZRRemoteMessageWindow.h"

#include <limits>

HostLinkNativeEvents::HostLinkNativeEvents(ZRRemoteMessageWindow* remote,
                                           std::function<void(bool)> fullScreenChange)
    : remote_(remote), fullScreenChange_(std::move(fullScreenChange))
{
}

bool HostLinkNativeEvents::HandleNativeMessage(uint32_t message, int64_t wParam, int64_t lParam)
{
    if (message == SessionNotification::WtsSessionChangeMessage()) {
        if (wParam != SessionNotification::WTS_SESSION_UNLOCK)
            return false;
        SessionNotification::BroadcastSettingChange();
        return true;
    }
    if (message == AppBarMessage::Message()) {
        if (wParam != AppBarMessage::ABN_FULLSCREENAPP)
            return false;
        // An empty callback is skipped, yet the notice still counts as handled.
        if (fullScreenChange_)
            fullScreenChange_(lParam != 0);
        return true;
    }
    if (remote_ && message == remote_->PortNotifyMessage) {
        // A port is 16 bits; anything else is no port of a host.
        if (wParam <= 0 || wParam > std::numeric_limits<uint16_t>::max())
            return false;
        // The range test comes before the cast, so a 64-bit value is never cut down to something
        // that looks like a port: 1 and 65535 pass, 0 and 65536 do not.
        RemoteControlClient::Instace()->Start(static_cast<int>(wParam));
        return true;
    }
    return false;
}
