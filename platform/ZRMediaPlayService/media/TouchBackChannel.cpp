/*
 * Reads touch messages from a socket on a worker thread and replays them as left-button mouse
 * input. Start and StartOnSocket both go through Launch to Run, which connects if it got no
 * socket, collects bytes, cuts them into messages and hands each touch to Inject. Inject asks for
 * the cast's geometry every time, so a changed target or size applies from the next touch. The
 * button state carries over between touches, and Run clears it when the thread ends.
 */
#include "platform/ZRMediaPlayService/media/TouchBackChannel.h"

#include "YFProtocol/YFProtocol.h"
#include "platform/ZRMediaPlayService/media/TcpConnect.h"
#include "platform/logging/Logger.h"
#include "shared/messages/ControlMessages.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include <vector>

namespace zr::media {
namespace {

constexpr int kConnectTimeoutMs = 5000;
constexpr int8_t kControlFamily = 3;
constexpr int8_t kTouchCommand = 31;

}  // namespace

TouchBackChannel::TouchBackChannel(std::shared_ptr<zr::os::InputInjector> injector,
                                   GeometrySource geometry, ClosedCallback onClosed)
    : injector_(std::move(injector)), geometry_(std::move(geometry)), onClosed_(std::move(onClosed)) {}

TouchBackChannel::~TouchBackChannel() {
    Stop();
    Join();
}

bool TouchBackChannel::Start(const std::string& address, uint16_t port) {
    return Launch(-1, address, port);
}

bool TouchBackChannel::StartOnSocket(int fd) { return Launch(fd, std::string(), 0); }

// Takes over fd in either case: Run closes it at its end, and it is closed here when the worker
// does not launch.
bool TouchBackChannel::Launch(int fd, const std::string& address, uint16_t port) {
    if (worker_.Launch([this, fd, address, port] { Run(fd, address, port); }))
        return true;
    if (fd >= 0)
        close(fd);
    return false;
}

void TouchBackChannel::Stop() { worker_.RequestStop(); }

void TouchBackChannel::Join() { worker_.Join(); }

// Changes buttonDown_ without a lock, so it must not be called from elsewhere while the reading
// thread runs.
void TouchBackChannel::Inject(const SDK_Control::TouchMessage& touch) {
    TouchPointMapper mapper;
    if (!injector_ || !geometry_ || !geometry_(&mapper) || !mapper.IsUsable())
        return;
    // These are the picture's own bounds: at a width of 1920, 1919 is the last column taken.
    // ToDesktop would clamp a touch beyond it to the edge and so click on something the user did
    // not touch.
    if (touch.TouchX < 0 || touch.TouchY < 0 || touch.TouchX >= mapper.pictureWidth ||
        touch.TouchY >= mapper.pictureHeight) {
        ZRLOG(2, "TouchBackChannel::Inject") << "Touch outside the picture skipped: " << touch.TouchX
                                             << "," << touch.TouchY;
        return;
    }
    int x = 0, y = 0;
    mapper.ToAbsolute(touch.TouchX, touch.TouchY, &x, &y);
    switch (touch.Action) {
    case kDown:
        injector_->MoveTo(x, y);
        // A repeated down only moves the pointer, so presses and releases stay paired.
        if (!buttonDown_)
            injector_->PressButton(zr::os::MouseButton::Left);
        buttonDown_ = true;
        break;
    case kMove:
        injector_->MoveTo(x, y);
        break;
    case kUp:
        injector_->MoveTo(x, y);
        // An up without a press before it must not release a button that this channel does not
        // hold.
        if (buttonDown_)
            injector_->ReleaseButton(zr::os::MouseButton::Left);
        buttonDown_ = false;
        break;
    default:
        ZRLOG(2, "TouchBackChannel::Inject") << "Unknown touch action skipped: " << int(touch.Action);
    }
}

void TouchBackChannel::Run(int fd, std::string address, uint16_t port) {
    const std::atomic<bool>& stop = worker_.StopFlag();
    const int wakeFd = worker_.WakeFd();
    if (fd < 0)
        fd = ConnectTcp(address, port, kConnectTimeoutMs, stop);
    bool ended = fd < 0;
    std::vector<char> pending;
    char chunk[4096];
    while (!ended && !stop.load()) {
        // The wait has no timeout, so the wake descriptor is polled as well. Without one, only the
        // socket is watched.
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (poll(fds, wakeFd >= 0 ? 2 : 1, -1) < 0 && errno != EINTR)
            break;
        if (stop.load())
            break;
        // Also taken after EINTR, when revents still holds the zeros set above.
        if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t n = read(fd, chunk, sizeof chunk);
        // A socket from ConnectTcp is non-blocking, so EAGAIN only means that nothing is there
        // yet.
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            ended = true;
            break;
        }
        pending.insert(pending.end(), chunk, chunk + n);
        size_t consumed = 0;
        bool broken = false;
        const auto messages =
            YFProtocol::DeserializeAvailable(pending.data(), pending.size(), consumed, &broken);
        // Bytes of a message that has not fully arrived stay in front of the next read.
        pending.erase(pending.begin(), pending.begin() + long(consumed));
        for (const auto& message : messages) {
            auto touch = std::dynamic_pointer_cast<SDK_Control::TouchMessage>(message);
            // Both numbers and the type must match; the cast gives null for any other message
            // class.
            if (message->cmdType == kControlFamily && message->cmdNum == kTouchCommand && touch)
                Inject(*touch);
            else
                ZRLOG(2, "TouchBackChannel::Run") << "Not a touch, skipped: (" << int(message->cmdType)
                                                  << ", " << int(message->cmdNum) << ")";
        }
        // Checked after the loop, so messages that were returned along with the error are still
        // handled. With the framing lost, the start of the next message cannot be found.
        if (broken) {
            ZRLOG(3, "TouchBackChannel::Run") << "The touch-back stream lost its framing";
            ended = true;
        }
    }
    if (fd >= 0)
        close(fd);
    // A connection that ends between down and up would otherwise leave the desktop with a held
    // button.
    if (buttonDown_ && injector_)
        injector_->ReleaseButton(zr::os::MouseButton::Left);
    buttonDown_ = false;
    // Runs on the reading thread, after the socket is closed and the button released; a requested
    // stop is not reported.
    if (ended && !stop.load() && onClosed_)
        onClosed_();
}

}  // namespace zr::media
