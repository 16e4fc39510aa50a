#pragma once

#include "zrktwinclient/dongle/ButtonGestures.h"
#include "zrktwinclient/dongle/DongleNetConf.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The process's USB casting dongle: watches whether it is attached and
// ready, turns its button events into gestures, passes the client's state
// to it as a status code and reads small files from it.
//
// The monitor thread holds the lock almost all the time and runs the
// callbacks with it held: a callback may call this object again on that
// thread, but must not wait for a thread that needs the lock, nor call
// GetInstance or Release. GetStatus and ReadFile from other threads
// announce themselves so that the monitor yields the lock in its next
// pause. No operation throws.
class Dongle {
public:
    // Milliseconds of a steady clock, and a pause of that many.
    using Clock = std::function<int64_t()>;
    using Sleeper = std::function<void(int ms)>;

    static Dongle* GetInstance();
    static void Release();
    // The clock and pause of objects made from now on (tests); empty
    // functions bring back the steady clock and a real pause.
    static void SetTimingForTesting(Clock clock, Sleeper sleeper);

    ~Dongle();
    Dongle(const Dongle&) = delete;
    Dongle& operator=(const Dongle&) = delete;

    // Set these before StartMonitor.
    void SetAttachCallback(std::function<void(int)> callback);
    void SetButtonCallback(std::function<void(int)> callback);

    void StartMonitor();
    void StopMonitor();

    // 1 attached and ready, 0 not; polls the dongle once.
    int GetStatus();
    // Stored for the monitor to send (a later code replaces an unsent
    // one); ignored unless the dongle is attached.
    void SetStatusCode(int code);

    bool ReadFile(const std::string& path, std::string& text);
    bool ReadNetConf(const std::string& path, DongleNetConf& conf);
    static bool ParseNetConf(const char* text, DongleNetConf& conf);

    // One turn of the monitor loop without its pause, under the lock
    // (tests drive it with their clock).
    void MonitorTurn();

    static constexpr size_t kMaxFileSize = 10240;
    static constexpr int kStatusReady = 6;

private:
    Dongle();

    void MonitorLoop();
    bool RetryPoll();
    bool WriteMarkerFile();
    void Pause(int ms, std::unique_lock<std::recursive_mutex>& lock);

    Clock clock_;
    Sleeper sleeper_;
    std::atomic<int> state_{-1};
    std::function<void(int)> attachCallback_;
    std::function<void(int)> buttonCallback_;
    std::atomic<bool> running_{false};
    std::unique_ptr<std::thread> monitor_;
    std::atomic<int> pendingStatus_{-1};
    ButtonGestures gestures_;
    std::atomic<int> waiters_{0};
    std::recursive_mutex lock_;
};
