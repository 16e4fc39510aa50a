#pragma once

#include "platform/ZRControlMessage/ControlFrameReader.h"
#include "platform/ZRTools/ExtendScreenMonitor.h"
#include "platform/ZRUtils/TcpServer.h"
#include "platform/ZRUtils/Thread.h"
#include "platform/os/input/InputInjector.h"
#include "shared/DataBuffer.h"

#include <atomic>
#include <memory>

// The host's end of the loopback control channel: one client at a time (a
// newer connection replaces the older one), its messages injected as
// pointer and key input or turned into virtual-audio switches. When the
// client leaves, the default output is restored and the virtual device
// switched off. Everything (accept, reads, injection, audio) runs on the
// worker thread; other threads only call ClientConnected.
class RemoteControlServer : public ZRUtils::Thread, public ZRUtils::TcpServer {
public:
    RemoteControlServer();
    explicit RemoteControlServer(std::shared_ptr<zr::os::InputInjector> injector);
    ~RemoteControlServer() override;

    bool ClientConnected();

protected:
    void WorkingFunc() override;
    bool BuildFdSet(ZRUtils::FdSet& fdSet) override;
    bool ProcessFdSet(ZRUtils::FdSet& fdSet) override;
    void CreateConnection(unsigned int& socket, sockaddr& address) override;
    bool ProcessRead();
    void TryParse(const std::shared_ptr<DataBuffer>& buffer);
    bool ChangeXY(int& x, int& y);

private:
    void CloseSocket() override;
    void HandleCoordinate(const Control_Message::ControlCoordinateMessage& message);
    void HandleCursorMove(int direction);
    void HandleWheel(int amount);
    // One mouse_event: with kMove the position (absolute or a relative
    // offset), then the buttons the flags name.
    void InjectMouseEvent(unsigned flags, int x, int y);

    std::shared_ptr<zr::os::InputInjector> injector_;
    std::unique_ptr<ExtendScreenMonitor> monitor_;
    std::atomic<int> clientSocket_{0};
    ControlFrameReader reader_;
    int pressX_ = 0;
    int pressY_ = 0;
    bool gesture_ = false;
};
