/*
 * Registers two message ids by name at construction and, on request, posts the client-start one to
 * the host's window class.
 */
#include "zrktwinclient/windows/ZRRemoteMessageWindow.h"

#include "platform/logging/Logger.h"
#include "platform/os/messagebus/WindowMessageBus.h"
#include "shared/HostLinkNames.h"

ZRRemoteMessageWindow::ZRRemoteMessageWindow()
    : PortNotifyMessage(zr::os::RegisterWindowMessage(kPortNotifyMessageName)),
      ClientStartMessage(zr::os::RegisterWindowMessage(kClientStartMessageName))
{
}

void ZRRemoteMessageWindow::SendClientStartMessage()
{
    // Without a window no post is tried; a failed post gives the same log entry.
    if (!zr::os::FindWindowEndpoint(kRemoteControlServiceWindowClass) ||
        !zr::os::PostWindowMessage(kRemoteControlServiceWindowClass, ClientStartMessage, 0, 0)) {
        ZRLOG(2, "ZRRemoteMessageWindow::SendClientStartMessage") << "Can't find remote service window";
    }
}
