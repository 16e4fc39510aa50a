/*
 * Runs one outgoing TCP connect on a worker thread and reports the outcome to an observer. Setters
 * fill a shared state block under its mutex; Start launches a worker that snapshots those
 * settings, connects, records the local address and then calls back. Stopping signals an eventfd
 * that the connect wait polls beside the socket, so a stop need not wait out the timeout. The
 * worker holds its own references to the state and the working flag, never to the builder itself,
 * so the builder may be destroyed while a connect is still running.
 */
#include "platform/ZRUtils/SocketBuilder.h"

#include "platform/os/Ipv4Text.h"

#include "platform/logging/Logger.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

// Owned jointly by the builder and its worker, so the eventfd is closed only when the last of them
// lets go. The mutex guards the settings, the worker id and the local address; wakeFd is set in
// the constructor before a worker exists and is read without the lock.
struct SocketBuilder::Shared {
    mutable std::mutex mutex;
    sockaddr_in peer{};
    std::chrono::milliseconds timeout = SocketBuilder::kDefaultTimeout;
    ISocketBuilder* observer = nullptr;
    std::string localIp;
    std::thread::id worker;
    int wakeFd = -1;

    ~Shared()
    {
        if (wakeFd >= 0)
            close(wakeFd);
    }
};

namespace {

// Connects without blocking past `timeout` or a wake on `wakeFd`. Returns
// the connected socket, or -1 with `error` set.
int Connect(const sockaddr_in& peer, std::chrono::milliseconds timeout, int wakeFd, int& error)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    if (connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        if (errno != EINPROGRESS) {
            error = errno;
            close(fd);
            return -1;
        }
        // poll ignores a negative descriptor, so if the eventfd could not be created the connect
        // still works, bounded by the timeout alone.
        pollfd fds[2] = {{fd, POLLOUT, 0}, {wakeFd, POLLIN, 0}};
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            // The remaining time is computed afresh each round, so signals cannot stretch the
            // wait: with 5000 ms and an interruption after 1200 ms, the next poll gets about 3800
            // ms. Less than a millisecond left truncates to 0 and counts as a timeout.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                error = ETIMEDOUT;
                close(fd);
                return -1;
            }
            const int ready = poll(fds, 2, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0) {
                error = errno;
                close(fd);
                return -1;
            }
            // The wake is checked before the socket, so a stop wins when both are ready in the
            // same round.
            if (fds[1].revents) {
                error = ECANCELED;
                close(fd);
                return -1;
            }
            if (fds[0].revents)
                break;
        }
        // A refused or unreachable connect also reads as writable.
        int soError = 0;
        socklen_t length = sizeof soError;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length) != 0)
            soError = errno;
        if (soError != 0) {
            error = soError;
            close(fd);
            return -1;
        }
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::string LocalAddress(int fd)
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return {};
    return zr::os::Ipv4Text(local.sin_addr);
}

}  // namespace

SocketBuilder::SocketBuilder() : shared_(std::make_shared<Shared>())
{
    shared_->wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

// StopWorking runs here because a virtual call made from the base destructor would no longer reach
// this class's OnStopWorking.
SocketBuilder::~SocketBuilder() { StopWorking(); }

void SocketBuilder::SetPeerAddr(const sockaddr_in& peer)
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->peer = peer;
}

void SocketBuilder::SetTimeout(std::chrono::milliseconds timeout)
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->timeout = timeout;
}

void SocketBuilder::RegisterObserver(ISocketBuilder* observer)
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->observer = observer;
}

bool SocketBuilder::IsAlive() const { return Working(); }

std::string SocketBuilder::IP() const
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->localIp;
}

bool SocketBuilder::IsOwnThread() const
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->worker == std::this_thread::get_id();
}

void SocketBuilder::OnStopWorking()
{
    // An eventfd write takes an eight-byte integer; it makes the descriptor readable, which ends
    // the poll in Connect with ECANCELED.
    const uint64_t one = 1;
    if (shared_->wakeFd >= 0 && write(shared_->wakeFd, &one, sizeof one) < 0)
        ZRLOG(2, "SocketBuilder::OnStopWorking") << "wake failed, errno " << errno;
}

bool SocketBuilder::Start()
{
    if (Working() || !BeginWorking())
        return false;
    std::shared_ptr<Shared> shared = shared_;
    std::shared_ptr<std::atomic<bool>> working = WorkingFlag();
    const bool launched = Launch([shared, working] {
        sockaddr_in peer;
        std::chrono::milliseconds timeout;
        ISocketBuilder* observer;
        {
            // Settings are copied once under the lock, so a setter called after this point does
            // not affect the running attempt.
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->worker = std::this_thread::get_id();
            peer = shared->peer;
            timeout = shared->timeout;
            observer = shared->observer;
        }
        int error = 0;
        int fd = Connect(peer, timeout, shared->wakeFd, error);
        if (fd >= 0) {
            // The address is stored before the callback, so the observer can already read it
            // through IP(). The lock is released first, since IP() and IsOwnThread() take the same
            // non-recursive mutex.
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->localIp = LocalAddress(fd);
        } else {
            ZRLOG(1, "SocketBuilder::Start") << "connect to " << zr::os::Ipv4Text(peer.sin_addr) << ":" << ntohs(peer.sin_port)
                                             << " failed: " << std::strerror(error);
        }
        if (working->load() && observer) {
            sockaddr address{};
            std::memcpy(&address, &peer, sizeof peer);
            observer->SocketBuilt(fd >= 0, fd, address);
        }
        // Also covers a stopped builder, whose socket was never offered to the observer.
        if (fd >= 0)
            close(fd);
        working->store(false);
    });
    if (!launched)
        EndWorking();
    return launched;
}
