#pragma once

#include "zrktwinclient/windows/HostLinkNativeEvents.h"
#include "zrktwinclient/windows/ZRRemoteMessageWindow.h"

#include <QObject>

#include <functional>

class NativeMessageQueue;
class SessionNotification;

// Everything the main window keeps for the hidden host and its native
// notices: the remote message window, the window's message queue on the
// bus, the session and full-screen registrations, and the remote-input
// client, made here and destroyed with the link (its goodbye is then the
// last message to the host). Made in InitWidget, on the GUI thread.
class MainWindowHostLink : public QObject {
    Q_OBJECT

public:
    // `fullScreenChange` is AppController::WndFullScreenChange.
    MainWindowHostLink(std::function<void(bool)> fullScreenChange, QObject* parent = nullptr);
    ~MainWindowHostLink() override;

    ZRRemoteMessageWindow* RemoteMessageWindow() { return &remote_; }

private:
    ZRRemoteMessageWindow remote_;
    HostLinkNativeEvents events_;
    NativeMessageQueue* queue_ = nullptr;
    SessionNotification* session_ = nullptr;
};
