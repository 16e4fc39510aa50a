/*
 * Turns calls from the GUI into framed control messages on one loopback TCP connection. Each
 * sender fills a message object and passes it to SendControlMessage, which frames and writes it
 * under socketMutex_. The worker started by Start opens the connection, publishes the descriptor
 * in socket_, sends the enable message and then waits for the host to hang up. Ending a connection
 * takes three steps in order: shut the socket down, stop the worker, close the descriptor.
 */
#include "ZRKTRemoteControlTool/RemoteControlClient.h"

#include "platform/ZRControlMessage/ControlMessageType.h"
#include "platform/ZRControlMessage/ControlProtocolSdk.h"
#include "platform/logging/Logger.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

using namespace Control_Message;

std::atomic<RemoteControlClient*> RemoteControlClient::_pSelf{nullptr};
std::mutex RemoteControlClient::_Mutex;

namespace {

constexpr size_t kReadChunk = 1460;

}  // namespace

RemoteControlClient* RemoteControlClient::Instace()
{
    // The common path takes no lock. The second test under _Mutex keeps two first callers from
    // each creating an instance.
    if (RemoteControlClient* self = _pSelf.load())
        return self;
    std::lock_guard<std::mutex> lock(_Mutex);
    if (!_pSelf.load())
        _pSelf = new RemoteControlClient();
    return _pSelf.load();
}

void RemoteControlClient::Destory()
{
    // The lock is held through the delete, so an Instace call that finds null waits and then
    // creates a new object. Pointers handed out earlier are dead after this.
    std::lock_guard<std::mutex> lock(_Mutex);
    delete _pSelf.exchange(nullptr);
}

RemoteControlClient::~RemoteControlClient()
{
    // The goodbye has to go first, while the socket can still send.
    VAudioOpreate(DisableVAudioType);
    {
        // The worker may be inside its wait on this socket: shut it down so
        // that the wait ends, and close it only once the worker is gone.
        std::lock_guard<std::mutex> lock(socketMutex_);
        const int fd = socket_;
        if (fd > 0)
            shutdown(fd, SHUT_RDWR);
    }
    // socketMutex_ is already released here: the worker's own way out through ProcessRead and
    // CloseSocket takes it, so waiting for the worker with it held could deadlock.
    StopBlocking();
    CloseSocket();
}

void RemoteControlClient::Start(int port)
{
    std::lock_guard<std::mutex> lock(startMutex_);
    if (IsRunning()) {
        if (port_ == port)
            return;
        {
            std::lock_guard<std::mutex> socketLock(socketMutex_);
            const int fd = socket_;
            if (fd > 0)
                shutdown(fd, SHUT_RDWR);
        }
        // The old worker must be finished before port_ and socket_ are reused, or it could go on
        // reading from the new connection.
        StopBlocking();
        CloseSocket();
    }
    port_ = port;
    Thread::Start();
}

int RemoteControlClient::Connect() const
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0)
        return -1;
    // 0 means "no socket" in the socket field; keep clear of 0..2.
    if (fd < 3) {
        // Returns the lowest free number from 3 up and keeps close-on-exec. With standard input
        // closed, socket() may return 0, which the `fd > 0` tests elsewhere would take for no
        // connection.
        const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
        close(fd);
        if (moved < 0)
            return -1;
        fd = moved;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_.load()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int result;
    do {
        result = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(fd);
        return -1;
    }
    const int on = 1;
    // Mouse messages are small and frequent; without this, Nagle's algorithm could hold them back
    // to merge them.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    return fd;
}

void RemoteControlClient::WorkingFunc()
{
    ZRLOG(1, "RemoteControlClient::WorkingFunc") << "Thread start";
    const int fd = Connect();
    // Stored before the first send, because SendControlMessage takes the descriptor from here. A
    // failed connect leaves -1.
    socket_ = fd;
    if (fd < 0) {
        ZRLOG(3, "RemoteControlClient::WorkingFunc")
            << "Connect to remote server failed, port: " << port_.load();
        return;
    }
    VAudioOpreate(EnableVAudioType);
    ZRUtils::FdSet fdSet;
    while (Working()) {
        const int current = socket_;
        if (current <= 0)
            break;
        fdSet.Reset();
        fdSet.SetRead(current);
        // The short wait bounds how long a stop request goes unnoticed, since Working is tested
        // again after each one.
        if (fdSet.SelectMilliSeconds(50) < 1)
            continue;
        if (!ProcessFdSet(fdSet))
            break;
    }
    ZRLOG(1, "RemoteControlClient::WorkingFunc") << "thread stop";
}

// Returns false only when ProcessRead finds the connection ended; nothing to read counts as
// success and keeps the loop going.
bool RemoteControlClient::ProcessFdSet(ZRUtils::FdSet& fdSet)
{
    const int fd = socket_;
    if (fd <= 0 || !fdSet.ReadyToRead(fd))
        return true;
    return ProcessRead();
}

bool RemoteControlClient::ProcessRead()
{
    char buffer[kReadChunk] = {};
    const int fd = socket_;
    ssize_t received;
    do {
        // A descriptor already reset to 0 is treated like an end of stream. recv gives 0 when the
        // host closes and a negative value on an error; both close the socket and end the worker.
        received = fd > 0 ? recv(fd, buffer, sizeof(buffer), 0) : 0;
    } while (received < 0 && errno == EINTR);
    if (received > 0)
        return true;
    CloseSocket();
    return false;
}

void RemoteControlClient::CloseSocket()
{
    std::lock_guard<std::mutex> lock(socketMutex_);
    const int fd = socket_;
    if (fd > 0)
        close(fd);
    // Back to 0 even after a failed connect, so calling this twice closes nothing twice, and later
    // sends stop at the "not ready" test.
    socket_ = 0;
}

void RemoteControlClient::SendControlMessage(const std::shared_ptr<ControlMessageHeader>& message)
{
    // Held from reading socket_ until send returns, which also keeps frames from different threads
    // from interleaving.
    std::lock_guard<std::mutex> lock(socketMutex_);
    const int fd = socket_;
    if (fd == 0 || port_ == 0) {
        ZRLOG(2, "RemoteControlClient::SendControlMessage") << "Socket is not ready";
        return;
    }
    const std::shared_ptr<DataBuffer> frame = ControlProtocolSdk::FrameToBuffer(message);
    if (!frame)
        return;
    // MSG_NOSIGNAL: a host that went away must not end the GUI program.
    const ssize_t sent = send(fd, frame->data, static_cast<size_t>(frame->size), MSG_NOSIGNAL);
    if (sent != frame->size)
        ZRLOG(2, "RemoteControlClient::SendControlMessage") << "Send data failed, Error = " << errno;
}

void RemoteControlClient::VAudioOpreate(int type)
{
    auto message = std::make_shared<ControlMessageHeader>();
    message->type = type;
    SendControlMessage(message);
}

// The values go out unchecked and unscaled; the server maps absolute positions to the screen.
void RemoteControlClient::MouseEventOprate(int type, bool absolute, int x, int y)
{
    auto message = std::make_shared<ControlCoordinateMessage>();
    message->type = type;
    message->absolute = absolute;
    message->x = x;
    message->y = y;
    SendControlMessage(message);
}

void RemoteControlClient::EnableVAudio() { VAudioOpreate(EnableVAudioType); }
void RemoteControlClient::DisableVAudio() { VAudioOpreate(DisableVAudioType); }
void RemoteControlClient::SetVAudioDefault() { VAudioOpreate(SetVAudioDefaultType); }
void RemoteControlClient::RestoreDefaultAudio() { VAudioOpreate(RestoreDefaultAudioType); }

void RemoteControlClient::MouseLeftBtnPress(bool absolute, int x, int y)
{
    MouseEventOprate(MouseLeftBtnPressType, absolute, x, y);
}
void RemoteControlClient::MouseLeftBtnRelease(bool absolute, int x, int y)
{
    MouseEventOprate(MouseLeftBtnReleaseType, absolute, x, y);
}
void RemoteControlClient::MouseRightBtnPress(bool absolute, int x, int y)
{
    MouseEventOprate(MouseRightBtnPressType, absolute, x, y);
}
void RemoteControlClient::MouseRightBtnRelease(bool absolute, int x, int y)
{
    MouseEventOprate(MouseRightBtnReleaseType, absolute, x, y);
}
void RemoteControlClient::MouseMove(bool absolute, int x, int y)
{
    MouseEventOprate(MouseMoveType, absolute, x, y);
}
void RemoteControlClient::MouseLeftBtnClick(bool absolute, int x, int y)
{
    MouseEventOprate(MouseLeftBtnClickType, absolute, x, y);
}
void RemoteControlClient::MouseRightBtnClick(bool absolute, int x, int y)
{
    MouseEventOprate(MouseRightBtnClickType, absolute, x, y);
}
void RemoteControlClient::MouseLeftBtnDoubleClick(bool absolute, int x, int y)
{
    MouseEventOprate(MouseLeftBtnDoubleClickType, absolute, x, y);
}
// RemoteControlServer reads only y, as the amount to turn, and ignores absolute and x.
void RemoteControlClient::MouseWheel(bool absolute, int x, int y)
{
    MouseEventOprate(MouseWheelType, absolute, x, y);
}

// The direction is not checked here; the server ignores values outside 1 to 4.
void RemoteControlClient::CursorMove(int direction)
{
    auto message = std::make_shared<ControlCursorMoveMessage>();
    message->type = CursorMoveType;
    message->direction = direction;
    SendControlMessage(message);
}
