#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace zr::media::bench {

// A window along the top of the screen showing the time as a picture
// stamp (PictureStamp.h), redrawn every millisecond on a thread and an X
// connection of its own, so a picture captured at any moment holds a
// stamp at most about a millisecond old. Each stamp lands in one request,
// so a capture never sees half of one. X11 stays in StampStrip.cpp.
class StampStrip {
public:
    explicit StampStrip(int screenWidth);
    ~StampStrip();
    StampStrip(const StampStrip&) = delete;
    StampStrip& operator=(const StampStrip&) = delete;

    bool Ok() const { return window_ != 0; }
    // Keeps the last stamp on the screen (a still screen), or goes on.
    void SetRunning(bool running) { running_ = running; }

private:
    void Run();
    void Draw(uint32_t value);

    void* display_ = nullptr;
    unsigned long window_ = 0;
    unsigned long pixmap_ = 0;
    void* gc_ = nullptr;
    int width_;
    std::atomic<bool> running_{true};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace zr::media::bench
