#include "platform/Airjoin/Airjoin.h"

#include "platform/ZRUtils/WideText.h"
#include "platform/logging/Logger.h"

#include <condition_variable>
#include <thread>

namespace {

std::mutex& BackendLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<AirjoinBackend>& TestBackend()
{
    static std::shared_ptr<AirjoinBackend> backend;
    return backend;
}

}  // namespace

// What the join's thread shares with the object: the completion, taken
// away when the object goes.
struct Airjoin::Shared {
    std::mutex lock;
    std::condition_variable finished;
    std::function<void(bool)> done;
    bool running = false;  // the completion is being called
    std::thread::id caller;
};

void Airjoin::SetBackendForTesting(std::shared_ptr<AirjoinBackend> backend)
{
    std::lock_guard<std::mutex> guard(BackendLock());
    TestBackend() = std::move(backend);
}

Airjoin::Airjoin(const std::wstring& ssid, const std::wstring& key, std::function<void(bool)> done)
    : ssid_(ZRUtils::WideToUtf8(ssid)), key_(ZRUtils::WideToUtf8(key)), shared_(std::make_shared<Shared>())
{
    shared_->done = std::move(done);
    std::lock_guard<std::mutex> guard(BackendLock());
    backend_ = TestBackend() ? TestBackend() : std::make_shared<NmcliAirjoinBackend>();
}

Airjoin::~Airjoin()
{
    std::unique_lock<std::mutex> guard(shared_->lock);
    shared_->done = nullptr;
    // A completion that is running may use what its owner is about to
    // destroy: it ends first (unless it destroys this object itself).
    if (shared_->caller != std::this_thread::get_id())
        shared_->finished.wait(guard, [this] { return !shared_->running; });
}

void Airjoin::SetConnectionMode(ConnectionMode mode) { mode_ = mode; }
void Airjoin::SetBackgroundScan(bool on) { backgroundScan_ = on; }
void Airjoin::SetMediaStreamingMode(bool on) { mediaStreaming_ = on; }

void Airjoin::AsynConnectWlan(int timeoutSeconds)
{
    // The thread holds what it needs itself, so it may outlive the object.
    std::thread([shared = shared_, backend = backend_, ssid = ssid_, key = key_, timeoutSeconds] {
        const bool joined = backend->Join(ssid, key, timeoutSeconds);
        std::function<void(bool)> done;
        {
            std::lock_guard<std::mutex> guard(shared->lock);
            if (!shared->done)
                return;
            done = std::move(shared->done);
            shared->done = nullptr;
            shared->running = true;
            shared->caller = std::this_thread::get_id();
        }
        // Called without the lock: the completion takes its owner's locks.
        done(joined);
        std::lock_guard<std::mutex> guard(shared->lock);
        shared->running = false;
        shared->caller = std::thread::id();
        shared->finished.notify_all();
    }).detach();
}

void Airjoin::DisConnectWlan() { backend_->Leave(ssid_); }
