#include "platform/os/messagebus/WindowMessageBus.h"

#include "platform/logging/Logger.h"
#include "platform/os/RuntimeFolder.h"
#include "platform/os/UnixSocket.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace zr::os {

namespace {

// Name length byte + up to 255 name bytes + two 64-bit parameters.
constexpr size_t kMaxPostSize = 1 + 255 + 16;
// A poster writes at once; one that does not is dropped after this long.
std::atomic<int64_t> gPostDeadlineMs{200};
// A post is sent at once or not at all; this covers a busy system.
constexpr int kPostSendLimitMs = 50;
// What a broadcast may take in all.
constexpr int64_t kBroadcastLimitMs = 1000;

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool SafeEndpointName(const std::string& endpoint)
{
    if (endpoint.empty() || endpoint.size() > 64 || endpoint == "." || endpoint == "..")
        return false;
    for (char c : endpoint) {
        if (c == '/' || c == '\0')
            return false;
    }
    return true;
}

std::string EndpointPath(const std::string& endpoint)
{
    if (!SafeEndpointName(endpoint))
        return {};
    const std::string folder = RuntimeFolder();
    if (folder.empty())
        return {};
    const std::string path = folder + "/" + endpoint + ".wmsg";
    if (path.size() >= sizeof(sockaddr_un::sun_path))
        return {};
    return path;
}

// Connects without waiting: a receiver whose queue of connections is full
// takes no post.
int ConnectNow(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    const sockaddr_un address = UnixAddress(path);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool SendWithin(int fd, const std::string& bytes, int limitMs)
{
    const int64_t deadline = NowMs() + limitMs;
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        const int64_t left = deadline - NowMs();
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || left <= 0)
            return false;
        pollfd writable{fd, POLLOUT, 0};
        if (poll(&writable, 1, static_cast<int>(left)) < 0 && errno != EINTR)
            return false;
    }
    return true;
}

void PutInt64(std::string& out, int64_t value)
{
    const uint64_t bits = static_cast<uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
        out.push_back(static_cast<char>((bits >> shift) & 0xff));
}

int64_t GetInt64(const char* p)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return static_cast<int64_t>(bits);
}

}  // namespace

std::string EncodeWindowPost(const std::string& name, int64_t wParam, int64_t lParam)
{
    std::string out;
    out.push_back(static_cast<char>(name.size()));
    out += name;
    PutInt64(out, wParam);
    PutInt64(out, lParam);
    return out;
}

PostDecoding DecodeWindowPost(const std::string& bytes, WindowMessage& message)
{
    if (bytes.empty())
        return PostDecoding::Malformed;
    const size_t nameLength = static_cast<unsigned char>(bytes[0]);
    if (nameLength == 0 || bytes.size() != 1 + nameLength + 16)
        return PostDecoding::Malformed;
    // A name this process never registered is a message no one here
    // handles; it is not registered on a peer's word.
    const uint32_t id = FindRegisteredMessage(bytes.substr(1, nameLength));
    if (id == 0)
        return PostDecoding::Unregistered;
    message.message = id;
    message.wParam = GetInt64(bytes.data() + 1 + nameLength);
    message.lParam = GetInt64(bytes.data() + 1 + nameLength + 8);
    return PostDecoding::Decoded;
}

bool FindWindowEndpoint(const std::string& endpoint)
{
    const std::string path = EndpointPath(endpoint);
    struct stat info {};
    return !path.empty() && lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) &&
           info.st_uid == geteuid();
}

bool PostWindowMessage(const std::string& endpoint, uint32_t message, int64_t wParam,
                       int64_t lParam)
{
    const std::string name = RegisteredMessageName(message);
    const std::string path = EndpointPath(endpoint);
    if (name.empty() || path.empty())
        return false;
    const int fd = ConnectNow(path);
    if (fd < 0)
        return false;
    const bool sent = SendWithin(fd, EncodeWindowPost(name, wParam, lParam), kPostSendLimitMs);
    close(fd);
    return sent;
}

int BroadcastWindowMessage(uint32_t message, int64_t wParam, int64_t lParam)
{
    const std::string folder = RuntimeFolder();
    if (folder.empty())
        return 0;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    const std::string suffix = ".wmsg";
    std::vector<std::string> endpoints;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            endpoints.push_back(name.substr(0, name.size() - suffix.size()));
    }
    closedir(dir);
    int reached = 0;
    const int64_t deadline = NowMs() + kBroadcastLimitMs;
    for (const std::string& endpoint : endpoints) {
        if (NowMs() >= deadline) {
            ZRLOG(2, "BroadcastWindowMessage") << "broadcast cut short at its time limit";
            break;
        }
        if (PostWindowMessage(endpoint, message, wParam, lParam))
            ++reached;
    }
    return reached;
}

WindowMessageEndpoint::WindowMessageEndpoint(std::string endpoint) : endpoint_(std::move(endpoint))
{
}

WindowMessageEndpoint::~WindowMessageEndpoint() { Close(); }

bool WindowMessageEndpoint::Open()
{
    if (listener_ >= 0)
        return true;
    path_ = EndpointPath(endpoint_);
    if (path_.empty()) {
        errno = ENOENT;
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const sockaddr_un address = UnixAddress(path_);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        // A socket file with nobody behind it is what a dead window leaves.
        const int live = errno == EADDRINUSE ? ConnectNow(path_) : -1;
        if (live >= 0 || errno != ECONNREFUSED) {
            if (live >= 0)
                close(live);
            close(fd);
            errno = EADDRINUSE;
            return false;
        }
        unlink(path_.c_str());
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            const int error = errno;
            close(fd);
            errno = error;
            return false;
        }
    }
    chmod(path_.c_str(), 0600);
    if (listen(fd, SOMAXCONN) != 0) {
        const int error = errno;
        close(fd);
        unlink(path_.c_str());
        errno = error;
        return false;
    }
    ready_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    stop_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (ready_ < 0 || stop_ < 0) {
        const int error = errno;
        for (int* other : {&ready_, &stop_}) {
            if (*other >= 0)
                close(*other);
            *other = -1;
        }
        close(fd);
        unlink(path_.c_str());
        errno = error;
        return false;
    }
    listener_ = fd;
    // The serving thread takes no process signal: a program that waits for
    // SIGTERM on its own thread (signalfd) must still get it there.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    server_ = std::thread(&WindowMessageEndpoint::Serve, this);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return true;
}

void WindowMessageEndpoint::Close()
{
    if (listener_ < 0)
        return;
    const uint64_t one = 1;
    (void)!write(stop_, &one, sizeof one);
    server_.join();
    close(listener_);
    close(ready_);
    close(stop_);
    listener_ = ready_ = stop_ = -1;
    unlink(path_.c_str());
}

void WindowMessageEndpoint::SetPostDeadline(std::chrono::milliseconds deadline)
{
    gPostDeadlineMs = deadline.count();
}

std::vector<WindowMessage> WindowMessageEndpoint::Receive()
{
    uint64_t count = 0;
    if (ready_ >= 0)
        (void)!read(ready_, &count, sizeof count);
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<WindowMessage> messages;
    messages.swap(arrived_);
    return messages;
}

void WindowMessageEndpoint::Serve()
{
    struct Pending {
        int fd;
        int64_t deadline;
        std::string bytes;
        bool readable = false;
    };
    std::vector<Pending> pending;
    auto drop = [&](size_t at, const char* why) {
        ZRLOG(2, "WindowMessageEndpoint::Serve") << why << " " << endpoint_;
        close(pending[at].fd);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(at));
    };
    for (;;) {
        std::vector<pollfd> fds = {{stop_, POLLIN, 0}, {listener_, POLLIN, 0}};
        int64_t wait = -1;
        const int64_t now = NowMs();
        for (const Pending& post : pending) {
            fds.push_back({post.fd, POLLIN, 0});
            wait = wait < 0 ? post.deadline - now : std::min(wait, post.deadline - now);
        }
        if (poll(fds.data(), fds.size(), wait < 0 ? -1 : static_cast<int>(std::max<int64_t>(wait, 0))) < 0 &&
            errno != EINTR)
            break;
        if (fds[0].revents)
            break;
        for (size_t i = 0; i < pending.size(); ++i)
            pending[i].readable = fds[i + 2].revents != 0;
        // Newest connections are taken whatever waits: the oldest pending
        // one makes room, so idle posters cannot shut a real one out.
        for (;;) {
            const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0)
                break;
            if (!PeerIsSameUser(fd)) {
                ZRLOG(2, "WindowMessageEndpoint::Serve") << "Refused a post of another user to " << endpoint_;
                close(fd);
                continue;
            }
            if (pending.size() >= kMaxPendingPosts)
                drop(0, "Dropped the oldest of too many unfinished posts to");
            pending.push_back({fd, NowMs() + gPostDeadlineMs, {}});
        }
        bool arrived = false;
        for (size_t at = 0; at < pending.size();) {
            Pending& post = pending[at];
            if (!post.readable) {
                ++at;
                continue;
            }
            post.readable = false;
            char chunk[kMaxPostSize + 1];
            const ssize_t n = recv(post.fd, chunk, sizeof chunk, 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
                ++at;
                continue;
            }
            if (n > 0) {
                post.bytes.append(chunk, static_cast<size_t>(n));
                if (post.bytes.size() > kMaxPostSize)
                    drop(at, "Dropped a malformed post to");
                else
                    ++at;
                continue;
            }
            WindowMessage message;
            const PostDecoding result = n == 0 ? DecodeWindowPost(post.bytes, message) : PostDecoding::Malformed;
            if (result == PostDecoding::Decoded) {
                std::lock_guard<std::mutex> lock(mutex_);
                arrived_.push_back(message);
                arrived = true;
            } else if (result == PostDecoding::Malformed) {
                ZRLOG(2, "WindowMessageEndpoint::Serve") << "Dropped a malformed post to " << endpoint_;
            }
            close(post.fd);
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(at));
        }
        const int64_t later = NowMs();
        for (size_t at = 0; at < pending.size();) {
            if (pending[at].deadline <= later)
                drop(at, "Dropped a post that did not arrive in time to");
            else
                ++at;
        }
        if (arrived) {
            const uint64_t one = 1;
            (void)!write(ready_, &one, sizeof one);
        }
    }
    for (const Pending& post : pending)
        close(post.fd);
}

}  // namespace zr::os
