#pragma once

#include "platform/ZRMediaPlayService/media/StoppableWorker.h"
#include "platform/ZRMediaPlayService/media/TouchPointMapper.h"
#include "platform/os/input/InputInjector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace SDK_Control {
class TouchMessage;
}

namespace zr::media {

// Touch back: the receiver's touches on the cast picture come back over a
// connection of their own (the port of its touch-back answer) as
// length-delimited codec envelopes of SDK_Control::TouchMessage (3, 31):
// Action 0 down, 1 up, 2 move, TouchX/TouchY in the picture's pixels. Each
// is injected as the left button and pointer at that spot of the desktop.
// Other envelopes and touches outside the picture's bounds are logged and
// skipped. The channel reads on a thread of its own.
class TouchBackChannel {
public:
    enum Action : int8_t { kDown = 0, kUp = 1, kMove = 2 };

    // The current geometry of the cast, asked for each touch; false while
    // nothing is cast.
    using GeometrySource = std::function<bool(TouchPointMapper* mapper)>;
    // Told once when the channel ends by itself (closed, broken, refused).
    using ClosedCallback = std::function<void()>;

    TouchBackChannel(std::shared_ptr<zr::os::InputInjector> injector, GeometrySource geometry,
                     ClosedCallback onClosed = nullptr);
    // Stops and waits for the thread.
    ~TouchBackChannel();
    TouchBackChannel(const TouchBackChannel&) = delete;
    TouchBackChannel& operator=(const TouchBackChannel&) = delete;

    bool Start(const std::string& address, uint16_t port);
    bool StartOnSocket(int fd);
    // Ends the channel without waiting (a held button is released).
    void Stop();
    void Join();
    bool IsRunning() const { return worker_.IsRunning(); }

    // Injects one touch now (the reading thread's step, also for tests).
    void Inject(const SDK_Control::TouchMessage& touch);

private:
    bool Launch(int fd, const std::string& address, uint16_t port);
    void Run(int fd, std::string address, uint16_t port);

    std::shared_ptr<zr::os::InputInjector> injector_;
    GeometrySource geometry_;
    ClosedCallback onClosed_;
    bool buttonDown_ = false;  // the reading thread's only
    StoppableWorker worker_{StoppableWorker::WakePipe::With};
};

}  // namespace zr::media
