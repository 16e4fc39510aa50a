#include "platform/Airjoin/Airjoin.h"

#include "platform/ZRUtils/WideText.h"
#include "platform/logging/Logger.h"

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
    std::function<void(bool)> done;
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
    std::lock_guard<std::mutex> guard(shared_->lock);
    shared_->done = nullptr;
}

void Airjoin::SetConnectionMode(ConnectionMode mode) { mode_ = mode; }
void Airjoin::SetBackgroundScan(bool on) { backgroundScan_ = on; }
void Airjoin::SetMediaStreamingMode(bool on) { mediaStreaming_ = on; }

void Airjoin::AsynConnectWlan(int timeoutSeconds)
{
    // The thread holds what it needs itself, so it may outlive the object.
    std::thread([shared = shared_, backend = backend_, ssid = ssid_, key = key_, timeoutSeconds] {
        const bool joined = backend->Join(ssid, key, timeoutSeconds);
        std::lock_guard<std::mutex> guard(shared->lock);
        if (shared->done) {
            const auto done = std::move(shared->done);
            shared->done = nullptr;
            done(joined);
        }
    }).detach();
}

void Airjoin::DisConnectWlan() { backend_->Leave(ssid_); }
