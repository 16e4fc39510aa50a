/*
 * Routes each native message that reaches the main window's queue to one event handler, with the
 * session and app bar registrations made under the same endpoint name.
 */
#include "zrktwinclient/windows/MainWindowHostLink.h"

#include "ZRKTRemoteControlTool/RemoteControlClient.h"
#include "platform/ZRUtils/AppBarMessage.h"
#include "platform/os/session/SessionNotification.h"
#include "shared/HostLinkNames.h"
#include "zrktwinclient/windows/NativeMessageQueue.h"

MainWindowHostLink::MainWindowHostLink(std::function<void(bool)> fullScreenChange, QObject* parent)
    : QObject(parent), events_(&remote_, std::move(fullScreenChange))
{
    RemoteControlClient::Instace();
    queue_ = new NativeMessageQueue(kMainWindowEndpoint, this);
    connect(queue_, &NativeMessageQueue::messageArrived, this,
            [this](quint32 message, qint64 wParam, qint64 lParam) {
                events_.HandleNativeMessage(message, wParam, lParam);
            });
    session_ = new SessionNotification(this);
    session_->Register(kMainWindowEndpoint);
    AppBarMessage::RegisterAppBarMessage(kMainWindowEndpoint);
}

MainWindowHostLink::~MainWindowHostLink()
{
    // The body runs before members and child objects are destroyed, so queue_ and session_ still
    // exist during both calls.
    AppBarMessage::UnregisterAppBarMessage();
    RemoteControlClient::Destory();
}
