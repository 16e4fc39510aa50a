#pragma once

#include "platform/ZRControlMessage/ControlMessages.h"
#include "platform/ZRUtils/FdSet.h"
#include "platform/ZRUtils/Thread.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

// The GUI program's end of the loopback control channel to the host. Start
// connects to 127.0.0.1 at the host's port on a worker thread and says
// hello (type 1); destroying the instance says goodbye (type 2). The
// senders and Start run on the caller's thread (the GUI thread); the
// worker only connects, says hello and reads (and drops) what the host
// sends, so that it notices when the host closes the connection.
class RemoteControlClient : public ZRUtils::Thread {
public:
    static RemoteControlClient* Instace();
    static void Destory();

    // Connects on `port` unless a worker is already connected or connecting
    // there; a different port ends the old connection first.
    void Start(int port);

    void EnableVAudio();
    void DisableVAudio();
    void SetVAudioDefault();
    void RestoreDefaultAudio();

    void MouseLeftBtnPress(bool absolute, int x, int y);
    void MouseLeftBtnRelease(bool absolute, int x, int y);
    void MouseRightBtnPress(bool absolute, int x, int y);
    void MouseRightBtnRelease(bool absolute, int x, int y);
    void MouseMove(bool absolute, int x, int y);
    void MouseLeftBtnClick(bool absolute, int x, int y);
    void MouseRightBtnClick(bool absolute, int x, int y);
    void MouseLeftBtnDoubleClick(bool absolute, int x, int y);
    void MouseWheel(bool absolute, int x, int y);
    // direction: 1 left, 2 up, 3 right, 4 down.
    void CursorMove(int direction);

protected:
    void WorkingFunc() override;

private:
    RemoteControlClient() = default;
    ~RemoteControlClient() override;

    void VAudioOpreate(int type);
    void MouseEventOprate(int type, bool absolute, int x, int y);
    void SendControlMessage(const std::shared_ptr<Control_Message::ControlMessageHeader>& message);
    bool ProcessFdSet(ZRUtils::FdSet& fdSet);
    bool ProcessRead();
    void CloseSocket();
    int Connect() const;

    static std::atomic<RemoteControlClient*> _pSelf;
    static std::mutex _Mutex;

    std::atomic<int32_t> port_{0};
    // 0: none, -1: the last connect failed, else the connected socket.
    std::atomic<int> socket_{0};
    // A send and a close never overlap, so a send cannot reach a
    // descriptor number the system has handed out again.
    std::mutex socketMutex_;
    std::mutex startMutex_;
};
