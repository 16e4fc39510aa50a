#pragma once

#include "platform/os/messagebus/WindowMessageBus.h"

#include <chrono>
#include <cstdint>
#include <functional>

class RemoteControlServer;

// The host's hidden window "ZRRemoteControlServiceWindow" and its message
// loop: a client-start message makes it announce the control server's
// port to the GUI at once and then every 50 ms until a client is
// connected; a close message or SIGTERM/SIGINT ends the loop.
class RemoteControlServiceWindow {
public:
    explicit RemoteControlServiceWindow(RemoteControlServer& server);
    ~RemoteControlServiceWindow();
    RemoteControlServiceWindow(const RemoteControlServiceWindow&) = delete;
    RemoteControlServiceWindow& operator=(const RemoteControlServiceWindow&) = delete;

    // False when the window's endpoint cannot be made (errno says why).
    bool Create();
    // Runs until the window is closed; returns the loop's result, 0.
    int RunMessageLoop();

private:
    void WndProc(const zr::os::WindowMessage& message);
    void OnRepeatTimer();
    int NextWaitMs() const;

    RemoteControlServer& server_;
    zr::os::WindowMessageEndpoint endpoint_;
    const uint32_t clientStartMessage_;
    const uint32_t closeMessage_;
    int signalFd_ = -1;
    bool quit_ = false;
    bool repeating_ = false;
    std::chrono::steady_clock::time_point nextTick_;
};

// Posts the port to the GUI's main window, or logs that there is none.
void PostPortNotifyMessage(uint16_t port);
