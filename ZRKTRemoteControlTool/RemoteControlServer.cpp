/*
 * Receives control frames from one client and acts on them as pointer input, slide-show keys or
 * audio switching. The worker loop waits on the listener and the client together, lets TcpServer
 * handle new connections, then reads the client and hands the bytes to TryParse, which dispatches
 * each complete message. Mouse handling carries state between messages: an absolute left press
 * decides in gesture_ whether the following moves and release drive the pointer or form a swipe,
 * and g_buttonHeld tells the wheel that a button is down.
 */
#include "ZRKTRemoteControlTool/RemoteControlServer.h"

#include "ZRKTRemoteControlTool/MouseEventFlags.h"
#include "ZRKTRemoteControlTool/SlideShowGesture.h"
#include "ZRKTRemoteControlTool/ZRAudioDeviceUtils.h"
#include "platform/ZRControlMessage/ControlMessageType.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/ZRUtils/ZRPPTHelper.h"
#include "platform/logging/Logger.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>

using namespace Control_Message;
using namespace mouse_flags;
using zr::os::MouseButton;

namespace {

constexpr size_t kReadChunk = 1460;
// Absolute coordinates run from 0 to this value across the screen, whatever its resolution.
constexpr double kAbsoluteRange = 65535.0;
constexpr int kCursorStep = 10;

// Set by every button press, cleared by every release and by the wheel:
// a wheel turn while a button is held lets the left button go first.
std::atomic<bool> g_buttonHeld{false};

const char kParseTag[] = "RemoteControlServer::TryParse";

// The double is truncated toward zero; values beyond int's range (only a
// peer's nonsense can get there) are held at its ends.
int TruncateToInt(double value)
{
    // Written as a negated comparison so that NaN lands here too; NaN is the one value unequal to
    // itself and becomes 0. The range tests must come before the cast, which is undefined for
    // values an int cannot hold.
    if (!(value > -2147483648.0))
        return value != value ? 0 : INT32_MIN;
    if (value >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int>(value);
}

}  // namespace

RemoteControlServer::RemoteControlServer() : RemoteControlServer(zr::os::SystemInputInjector()) {}

// The injector is shared with the caller, so another implementation can stand in for the system
// one.
RemoteControlServer::RemoteControlServer(std::shared_ptr<zr::os::InputInjector> injector)
    : injector_(std::move(injector)), monitor_(std::make_unique<ExtendScreenMonitor>())
{
}

RemoteControlServer::~RemoteControlServer()
{
    // The worker waits on both sockets and uses this class's members, so it has to stop before the
    // sockets are closed and the members destroyed.
    StopBlocking();
    CloseSocket();
    CloseListener();
}

bool RemoteControlServer::ClientConnected() { return clientSocket_ != 0; }

void RemoteControlServer::WorkingFunc()
{
    ZRUtils::FdSet fdSet;
    while (Working()) {
        fdSet.Reset();
        BuildFdSet(fdSet);
        // The timeout lets the loop test Working again even when no client sends anything.
        if (fdSet.SelectMilliSeconds(25) > 0)
            ProcessFdSet(fdSet);
    }
}

bool RemoteControlServer::BuildFdSet(ZRUtils::FdSet& fdSet)
{
    TcpServer::BuildFdSet(fdSet);
    const int client = clientSocket_;
    if (client != 0)
        fdSet.SetRead(client);
    return true;
}

bool RemoteControlServer::ProcessFdSet(ZRUtils::FdSet& fdSet)
{
    // A client accepted in this pass was not in the set yet, so the test
    // below only sees the one that was waited on.
    const int waitedOn = clientSocket_;
    TcpServer::ProcessFdSet(fdSet);
    // If 7 was waited on and 8 has just replaced it, the numbers differ and the read is left to
    // the next pass. They cannot coincide, because 8 was accepted while 7 was still open.
    const int client = clientSocket_;
    if (client != 0 && client == waitedOn && fdSet.ReadyToRead(client))
        return ProcessRead();
    return true;
}

// Takes over the accepted descriptor, which CloseSocket later closes. Resetting the reader keeps
// an unfinished frame of the previous client from being joined to the new client's first bytes.
void RemoteControlServer::CreateConnection(unsigned int& socket, sockaddr& address)
{
    if (clientSocket_ != 0)
        CloseSocket();
    reader_.Reset();
    clientSocket_ = static_cast<int>(socket);
}

void RemoteControlServer::CloseSocket()
{
    // The exchange hands the descriptor to one caller only, so a repeated call does not close a
    // number already given back.
    const int client = clientSocket_.exchange(0);
    if (client != 0)
        close(client);
}

bool RemoteControlServer::ProcessRead()
{
    auto buffer = std::make_shared<DataBuffer>(static_cast<int32_t>(kReadChunk));
    ssize_t received;
    do {
        received = recv(clientSocket_, buffer->data, kReadChunk, 0);
    } while (received < 0 && errno == EINTR);
    if (received > 0) {
        // The size is cut to what arrived, so TryParse does not take the unused rest of the buffer
        // for data.
        buffer->size = static_cast<int32_t>(received);
        TryParse(buffer);
        return true;
    }
    // The client has left or the read failed. The default output moves away from the virtual
    // device before that device is switched off. WorkingFunc ignores the false result and goes on
    // waiting for the next client.
    ZRAudioDeviceUtils::RestoreDefaultAudio();
    ZRAudioDeviceUtils::DisableVAudio();
    CloseSocket();
    return false;
}

void RemoteControlServer::TryParse(const std::shared_ptr<DataBuffer>& buffer)
{
    if (!buffer || !buffer->data || buffer->size <= 0)
        return;
    // A read need not match a frame: one chunk may complete no message or several, and they are
    // handled in order of arrival.
    for (const auto& message : reader_.Feed(buffer->data, static_cast<size_t>(buffer->size))) {
        switch (message->type) {
        case EnableVAudioType:
            ZRAudioDeviceUtils::EnableVAudio();
            break;
        case DisableVAudioType:
            ZRAudioDeviceUtils::DisableVAudio();
            break;
        case SetVAudioDefaultType:
            ZRAudioDeviceUtils::SetVAudioDefault();
            break;
        case RestoreDefaultAudioType:
            ZRAudioDeviceUtils::RestoreDefaultAudio();
            break;
        case CursorMoveType:
            if (auto cursor = std::dynamic_pointer_cast<ControlCursorMoveMessage>(message))
                HandleCursorMove(cursor->direction);
            break;
        default:
            // Relies on the mouse types being numbered without foreign types between these two.
            // The cast then drops a message whose class has no coordinates.
            if (message->type >= MouseLeftBtnPressType && message->type <= MouseWheelType) {
                if (auto coordinate = std::dynamic_pointer_cast<ControlCoordinateMessage>(message))
                    HandleCoordinate(*coordinate);
            }
            break;
        }
    }
}

// Moves the pointer one fixed step. y grows downward, so up is (0, -10) and down is (0, 10).
void RemoteControlServer::HandleCursorMove(int direction)
{
    switch (direction) {
    case 1:
        injector_->MoveBy(-kCursorStep, 0);
        break;
    case 2:
        injector_->MoveBy(0, -kCursorStep);
        break;
    case 3:
        injector_->MoveBy(kCursorStep, 0);
        break;
    case 4:
        injector_->MoveBy(0, kCursorStep);
        break;
    default:
        break;
    }
}

void RemoteControlServer::InjectMouseEvent(unsigned flags, int x, int y)
{
    // The move comes before the buttons so that a click lands at the new position. Down comes
    // before up, so flags naming both give a full click in one call.
    if (flags & kMove) {
        if (flags & kAbsolute)
            injector_->MoveTo(x, y);
        else
            injector_->MoveBy(x, y);
    }
    auto both = [&](unsigned down, unsigned up, MouseButton button) {
        if (flags & down)
            injector_->PressButton(button);
        if (flags & up)
            injector_->ReleaseButton(button);
    };
    both(kLeftDown, kLeftUp, MouseButton::Left);
    both(kRightDown, kRightUp, MouseButton::Right);
}

void RemoteControlServer::HandleCoordinate(const ControlCoordinateMessage& message)
{
    // Working copies: ChangeXY rewrites them, while the log lines keep showing what the client
    // sent.
    int x = message.x;
    int y = message.y;
    auto logged = [&](const char* text) {
        if (message.absolute)
            ZRLOG(1, kParseTag) << text << ", x:" << message.x << " y:" << message.y;
        else
            ZRLOG(1, kParseTag) << text;
    };
    // Absolute messages: map, show the cursor, inject with the position.
    auto absolute = [&](unsigned buttons) {
        ChangeXY(x, y);
        injector_->ShowCursor();
        InjectMouseEvent(kAbsolute | kMove | buttons, x, y);
    };

    switch (message.type) {
    case MouseLeftBtnPressType:
        logged("Mouse left button press");
        if (!message.absolute) {
            g_buttonHeld = true;
            injector_->ShowCursor();
            InjectMouseEvent(kLeftDown, 0, 0);
            break;
        }
        ChangeXY(x, y);
        // The mapped point is kept as the start of a possible swipe; the release is mapped the
        // same way, so the two can be compared.
        pressX_ = x;
        pressY_ = y;
        ZRLOG(1, kParseTag) << "Mouse left button press ChangeXY, x:" << x << " y:" << y;
        // Decided once per press. During a slide show nothing is injected yet, since only the
        // release tells a tap from a swipe.
        gesture_ = ZRPPTHelper::IsPPTShowing(ZRConfigSys::IsExtendScreen());
        if (!gesture_) {
            g_buttonHeld = true;
            injector_->ShowCursor();
            InjectMouseEvent(kAbsolute | kMove | kLeftDown, x, y);
        }
        break;
    case MouseLeftBtnReleaseType:
        logged("Mouse left button release");
        if (!message.absolute) {
            g_buttonHeld = false;
            injector_->ShowCursor();
            InjectMouseEvent(kLeftUp, 0, 0);
            break;
        }
        ChangeXY(x, y);
        if (gesture_) {
            // With no extended screen, a press at (10000, 30000) released at (20000, 31000) gives
            // dx 10000 and dy 1000. The ratio 0.1 is within the 30 degree limit and the swipe goes
            // right, so the Left key is tapped. A steep swipe taps nothing.
            if (const auto key = SlideShowKeyForSwipe(pressX_, pressY_, x, y))
                injector_->TapKey(*key);
            break;
        }
        g_buttonHeld = false;
        injector_->ShowCursor();
        InjectMouseEvent(kAbsolute | kMove | kLeftUp, x, y);
        break;
    case MouseRightBtnPressType:
        // A right press on the absolute path ends swipe handling, so later absolute moves reach
        // the pointer again.
        if (message.absolute)
            gesture_ = false;
        logged("Mouse right button press");
        g_buttonHeld = true;
        if (message.absolute)
            absolute(kRightDown);
        else {
            injector_->ShowCursor();
            InjectMouseEvent(kRightDown, 0, 0);
        }
        break;
    case MouseRightBtnReleaseType:
        logged("Mouse right button release");
        g_buttonHeld = false;
        if (message.absolute)
            absolute(kRightUp);
        else {
            injector_->ShowCursor();
            InjectMouseEvent(kRightUp, 0, 0);
        }
        break;
    case MouseMoveType:
        ZRLOG(1, kParseTag) << "Mouse move, x:" << message.x << " y:" << message.y;
        if (!message.absolute) {
            // Here x and y are offsets, so they are not mapped to a screen.
            InjectMouseEvent(kMove, x, y);
            break;
        }
        ChangeXY(x, y);
        // During a swipe the pointer stays where it is.
        if (!gesture_) {
            injector_->ShowCursor();
            InjectMouseEvent(kAbsolute | kMove, x, y);
        }
        break;
    case MouseLeftBtnClickType:
        logged("Mouse left button click");
        if (message.absolute)
            absolute(kLeftDown | kLeftUp);
        else
            InjectMouseEvent(kLeftDown | kLeftUp, 0, 0);
        break;
    case MouseRightBtnClickType:
        logged("Mouse right button click");
        if (message.absolute)
            absolute(kRightDown | kRightUp);
        else
            InjectMouseEvent(kRightDown | kRightUp, 0, 0);
        break;
    case MouseLeftBtnDoubleClickType:
        logged("Mouse left button double click");
        if (message.absolute) {
            absolute(kLeftDown | kLeftUp);
            // absolute has already mapped x and y in place. Calling it again would map them twice
            // and put the second click elsewhere when the extended screen is in use.
            InjectMouseEvent(kAbsolute | kMove | kLeftDown | kLeftUp, x, y);
        } else {
            InjectMouseEvent(kLeftDown | kLeftUp, 0, 0);
            InjectMouseEvent(kLeftDown | kLeftUp, 0, 0);
        }
        break;
    case MouseWheelType:
        ZRLOG(1, kParseTag) << "Mouse wheel: " << message.y;
        HandleWheel(message.y);
        break;
    default:
        break;
    }
}

void RemoteControlServer::HandleWheel(int amount)
{
    // Reads and clears the flag in one step, so further wheel messages do not repeat the release.
    if (g_buttonHeld.exchange(false)) {
        injector_->ShowCursor();
        InjectMouseEvent(kLeftUp, 0, 0);
    }
    injector_->ShowCursor();
    const zr::os::ScreenSize screen = injector_->PrimaryScreenSize();
    // Scales by both screen dimensions, in double so that the product cannot overflow an int. On a
    // 1920 x 1080 screen an amount of 100 gives about 5.79, hence 5, and -100 gives -5; amounts
    // below 18 come out as 0.
    double a = amount / kAbsoluteRange;
    a = a * screen.width;
    a = a / kAbsoluteRange;
    a = screen.height * a;
    a = a * 120.0;
    injector_->Wheel(TruncateToInt(a));
}

bool RemoteControlServer::ChangeXY(int& x, int& y)
{
    // Read again for each mapped position, so a change of screen applies from the next message.
    ZRConfigSys::ReadConfigEX();
    if (!ZRConfigSys::IsExtendScreen()) {
        ZRLOG(1, "RemoteControlServer::ChangeXY") << "Current is Primary";
        return false;
    }
    const zr::os::WindowRect p =
        monitor_->GetPrimaryOrExtendScreenResolution(ExtendScreenMonitor::PrimaryScreen);
    const zr::os::WindowRect e =
        monitor_->GetPrimaryOrExtendScreenResolution(ExtendScreenMonitor::ExtendScreen);
    // No extended screen known (all edges 0), or nothing to scale by.
    if (e.IsEmpty() || p.IsEmpty())
        return false;
    // Expresses a point on the extended screen in units of the primary one. With both 1920 x 1080
    // and the extended screen at left 1920, x = 0 becomes 65535 and x = 65535 becomes 131070.
    // Results beyond 0..65535 are therefore normal, and negative ones occur for a screen to the
    // left.
    x = TruncateToInt((e.Width() * (x / kAbsoluteRange) + e.left) / p.Width() * kAbsoluteRange);
    y = TruncateToInt((e.Height() * (y / kAbsoluteRange) + e.top) / p.Height() * kAbsoluteRange);
    return false;
}
