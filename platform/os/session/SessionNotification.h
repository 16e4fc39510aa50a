#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

// Session notices, the stand-in for WTSRegisterSessionNotification: once
// registered, a window's endpoint is posted WtsSessionChangeMessage() with
// wParam WTS_SESSION_LOCK or WTS_SESSION_UNLOCK when logind's Lock or
// Unlock signal for this process's session arrives on the system D-Bus.
// Without a system bus or logind nothing is ever posted. Lives on the
// thread that made it (the GUI thread), whose event loop delivers D-Bus.
class SessionNotification : public QObject {
    Q_OBJECT

public:
    static constexpr int64_t WTS_SESSION_LOCK = 7;
    static constexpr int64_t WTS_SESSION_UNLOCK = 8;

    // The registered id of "WM_WTSSESSION_CHANGE" and "WM_SETTINGCHANGE".
    static uint32_t WtsSessionChangeMessage();
    static uint32_t SettingChangeMessage();

    explicit SessionNotification(QObject* parent = nullptr);

    // Listens for this session's notices and posts them to `endpoint`;
    // false when there is no system bus to listen on.
    bool Register(const std::string& endpoint);

    // Tells every window of this user that settings changed (the broadcast
    // of WM_SETTINGCHANGE); returns how many windows took it.
    static int BroadcastSettingChange();

private slots:
    void OnLock();
    void OnUnlock();

private:
    std::string endpoint_;
};
