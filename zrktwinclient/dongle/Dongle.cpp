/*
 * Runs a background thread that polls the dongle, reports attachment and gestures through
 * callbacks, and sends the latest pending status code. The thread and outside callers share
 * DongleHid, which has no lock of its own, so the device work here runs under lock_. Until a poll
 * has set state_ to 1, SetStatusCode and ReadFile do nothing. Callbacks are set first, then
 * StartMonitor; destruction joins the thread before the callbacks are dropped.
 */
#include "zrktwinclient/dongle/Dongle.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/dongle/DongleHid.h"

#include <chrono>
#include <cstring>
#include <vector>

namespace {

constexpr int kMonitorPauseMs = 20;
constexpr int kRetryPauseMs = 50;
constexpr int kRetries = 10;
constexpr int kHeaderWaitMs = 3000;
constexpr int kDataWaitMs = 5000;

std::mutex& InstanceLock()
{
    static std::mutex lock;
    return lock;
}

std::unique_ptr<Dongle>& Instance()
{
    static std::unique_ptr<Dongle> instance;
    return instance;
}

struct Timing {
    Dongle::Clock clock;
    Dongle::Sleeper sleeper;
};

Timing& TestTiming()
{
    static Timing timing;
    return timing;
}

int64_t SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Counts a caller waiting for the lock while it lives.
class Waiter {
public:
    explicit Waiter(std::atomic<int>& waiters) : waiters_(waiters) { ++waiters_; }
    ~Waiter() { --waiters_; }

private:
    std::atomic<int>& waiters_;
};

}  // namespace

Dongle* Dongle::GetInstance()
{
    std::lock_guard<std::mutex> guard(InstanceLock());
    std::unique_ptr<Dongle>& instance = Instance();
    if (!instance)
        instance.reset(new Dongle());
    return instance.get();
}

void Dongle::Release()
{
    // The lock is held while the destructor joins the monitor, which is why a callback asking for
    // the instance would block both threads for good.
    std::lock_guard<std::mutex> guard(InstanceLock());
    Instance().reset();
}

void Dongle::SetTimingForTesting(Clock clock, Sleeper sleeper)
{
    std::lock_guard<std::mutex> guard(InstanceLock());
    TestTiming() = {std::move(clock), std::move(sleeper)};
}

Dongle::Dongle()
{
    // Reads the shared timing without locking because GetInstance, which creates the object,
    // already holds the non-recursive instance lock.
    const Timing& timing = TestTiming();
    clock_ = timing.clock ? timing.clock : Clock(SteadyMs);
    sleeper_ = timing.sleeper ? timing.sleeper
                              : Sleeper([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
}

Dongle::~Dongle()
{
    StopMonitor();
    attachCallback_ = nullptr;
    buttonCallback_ = nullptr;
}

void Dongle::SetAttachCallback(std::function<void(int)> callback) { attachCallback_ = std::move(callback); }
void Dongle::SetButtonCallback(std::function<void(int)> callback) { buttonCallback_ = std::move(callback); }

void Dongle::StartMonitor()
{
    if (monitor_)
        return;
    running_ = true;
    monitor_ = std::make_unique<std::thread>(&Dongle::MonitorLoop, this);
}

void Dongle::StopMonitor()
{
    if (!monitor_ || !monitor_->joinable())
        return;
    // The flag is cleared before the join so that the loop ends after its current turn and pause.
    // Call this from another thread, since a thread cannot join itself.
    running_ = false;
    monitor_->join();
    monitor_.reset();
}

void Dongle::Pause(int ms, std::unique_lock<std::recursive_mutex>& lock)
{
    // With nobody waiting the lock is kept through the pause. Otherwise it is released for that
    // time, which works only because MonitorTurn has already dropped its own level of the
    // recursive lock.
    if (waiters_.load() != 0) {
        lock.unlock();
        sleeper_(ms);
        lock.lock();
    } else {
        sleeper_(ms);
    }
}

void Dongle::MonitorLoop()
{
    std::unique_lock<std::recursive_mutex> lock(lock_);
    while (running_) {
        MonitorTurn();
        Pause(kMonitorPauseMs, lock);
    }
}

bool Dongle::RetryPoll()
{
    // Ten tries with 50 ms before each give a ready dongle at least half a second to answer again
    // before it counts as detached.
    for (int i = 0; i < kRetries; ++i) {
        sleeper_(kRetryPauseMs);
        if (DongleHid::PollStatus(false))
            return true;
    }
    return false;
}

void Dongle::MonitorTurn()
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    bool ok = DongleHid::PollStatus(false);
    if (!ok && state_ == 1)
        ok = RetryPoll();
    if (!ok) {
        // Only a change from 1 is reported, so the first failed poll after the start, when state_
        // is -1, sets 0 silently.
        if (state_ == 1 && attachCallback_)
            attachCallback_(0);
        state_ = 0;
    } else {
        if (DongleHid::IsOpen() && DongleHid::DeviceState() == kStatusReady && state_ != 1) {
            if (attachCallback_)
                attachCallback_(1);
            state_ = 1;
        }
        const uint32_t word = DongleHid::TakeEventWord();
        // Words 0 and 1 are not recorded as button events.
        if (word != 0 && word != 1)
            gestures_.Push(clock_(), word);
    }
    // The exchange empties the slot before sending, so a code stored meanwhile is kept for the
    // next turn. A failed send is repeated once, then the code is dropped.
    const int code = pendingStatus_.exchange(-1);
    if (code >= 0 && !DongleHid::SetStatusCode(static_cast<uint8_t>(code)))
        DongleHid::SetStatusCode(static_cast<uint8_t>(code));
    if (const auto gesture = gestures_.Take(clock_())) {
        if (buttonCallback_)
            buttonCallback_(*gesture);
    }
}

int Dongle::GetStatus()
{
    // Declared before the guard so that the count is already raised while this thread blocks on
    // the lock; Pause looks at it.
    Waiter waiter(waiters_);
    std::lock_guard<std::recursive_mutex> guard(lock_);
    const bool ok = DongleHid::PollStatus(false);
    state_ = ok && DongleHid::IsOpen() && DongleHid::DeviceState() == kStatusReady ? 1 : 0;
    return state_;
}

void Dongle::SetStatusCode(int code)
{
    if (state_ == 1)
        pendingStatus_ = code;
}

bool Dongle::WriteMarkerFile()
{
    const std::string path = ZRConfigSys::GetDongleMarkerPath();
    const uint8_t content = 'a';
    // Three packets in a fixed order: the header announcing one byte, the byte itself, and the
    // closing packet, whose last field is 97, the value of 'a'.
    const std::vector<uint8_t> header = DongleHid::SendFileHeader(path, 1);
    if (!DongleHid::SendFilePacket(header.data(), header.size(), kHeaderWaitMs))
        return false;
    const std::vector<uint8_t> data = DongleHid::FileDataPacket(&content, 1);
    if (!DongleHid::SendFilePacket(data.data(), data.size(), kDataWaitMs))
        return false;
    const std::vector<uint8_t> done = DongleHid::FileDonePacket(path, 1, content);
    return DongleHid::SendFilePacket(done.data(), done.size(), kHeaderWaitMs);
}

bool Dongle::ReadFile(const std::string& path, std::string& text)
{
    if (state_ != 1)
        return false;
    Waiter waiter(waiters_);
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // The result is not checked; reading goes ahead either way.
    WriteMarkerFile();
    std::vector<char> buffer(kMaxFileSize, 0);
    size_t offset = 0;
    for (;;) {
        const auto part = DongleHid::ReadFilePart(path, static_cast<uint32_t>(offset));
        // A missing or empty part ends the file. A part that would pass 10240 bytes is left out
        // whole, so the copy below stays inside the buffer.
        if (!part || part->empty() || offset + part->size() > kMaxFileSize)
            break;
        std::memcpy(buffer.data() + offset, part->data(), part->size());
        offset += part->size();
    }
    // The text ends at the first zero byte, even if more was read. An empty result counts as
    // failure and leaves the caller's text unchanged.
    const std::string read(buffer.data(), strnlen(buffer.data(), offset));
    if (read.empty())
        return false;
    text = read;
    return true;
}

bool Dongle::ReadNetConf(const std::string& path, DongleNetConf& conf)
{
    if (state_ != 1 || path.empty())
        return false;
    std::string text;
    return ReadFile(path, text) && ParseNetConf(text.c_str(), conf);
}

bool Dongle::ParseNetConf(const char* text, DongleNetConf& conf) { return text && ParseNetConfText(text, conf); }
