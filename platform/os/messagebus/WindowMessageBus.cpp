#include "platform/os/messagebus/WindowMessageBus.h"

#include "platform/logging/Logger.h"
#include "platform/os/RuntimeFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zr::os {

namespace {

// Name length byte + up to 255 name bytes + two 64-bit parameters.
constexpr size_t kMaxPostSize = 1 + 255 + 16;
// A poster writes at once; one that does not is dropped after this long.
constexpr int kPostReadLimitMs = 200;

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

sockaddr_un UnixAddress(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

int ConnectTo(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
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

bool IsSameUser(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == geteuid();
}

// Reads one post to its end (the poster closes), within the time limit.
bool ReadPost(int fd, std::string& bytes)
{
    char chunk[kMaxPostSize + 1];
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, kPostReadLimitMs) <= 0)
            return false;
        const ssize_t n = recv(fd, chunk, sizeof(chunk), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(chunk, static_cast<size_t>(n));
        if (bytes.size() > kMaxPostSize)
            return false;
    }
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
    const int fd = ConnectTo(path);
    if (fd < 0)
        return false;
    const std::string post = EncodeWindowPost(name, wParam, lParam);
    const bool sent = send(fd, post.data(), post.size(), MSG_NOSIGNAL) ==
                      static_cast<ssize_t>(post.size());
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
    for (const std::string& endpoint : endpoints) {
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
        const int live = errno == EADDRINUSE ? ConnectTo(path_) : -1;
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
    if (listen(fd, 16) != 0) {
        const int error = errno;
        close(fd);
        unlink(path_.c_str());
        errno = error;
        return false;
    }
    listener_ = fd;
    return true;
}

void WindowMessageEndpoint::Close()
{
    if (listener_ < 0)
        return;
    close(listener_);
    listener_ = -1;
    unlink(path_.c_str());
}

std::vector<WindowMessage> WindowMessageEndpoint::Receive()
{
    std::vector<WindowMessage> messages;
    if (listener_ < 0)
        return messages;
    for (;;) {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            break;
        std::string bytes;
        WindowMessage message;
        if (!IsSameUser(fd)) {
            ZRLOG(2, "WindowMessageEndpoint::Receive")
                << "Refused a post of another user to " << endpoint_;
        } else {
            const PostDecoding result =
                ReadPost(fd, bytes) ? DecodeWindowPost(bytes, message) : PostDecoding::Malformed;
            if (result == PostDecoding::Decoded)
                messages.push_back(message);
            else if (result == PostDecoding::Malformed)
                ZRLOG(2, "WindowMessageEndpoint::Receive") << "Dropped a malformed post to " << endpoint_;
        }
        close(fd);
    }
    return messages;
}

}  // namespace zr::os
