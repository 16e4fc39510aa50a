/*
 * Runs one pipe end on its own thread: Start prepares the path, a server's listening socket and an
 * eventfd, then Run loops on poll. Received bytes pass from ReadPeer through the frame reader to
 * the callback; InsertData fills a queue that WritePending sends frame by frame. The mutex guards
 * the queue, its byte count and the connected flag, while the connection and the partly sent frame
 * belong to the thread until Stop has joined it. Adopt and DropConnection both empty the queue, so
 * no message queued for one peer reaches the next.
 */
#include "platform/ZRTools/PipeEndpoint.h"

#include "platform/ZRTools/PipeDataMoudle.h"
#include "platform/logging/Logger.h"
#include "platform/os/RuntimeFolder.h"
#include "platform/os/UnixSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

using zr::os::ConnectUnixSocket;
using zr::os::UnixAddress;

namespace {

constexpr int kRetryMilliseconds = 1000;
// What may wait for a slow peer before further messages are dropped.
constexpr size_t kMaxQueuedBytes = 8u << 20;

// Reduces \\.\pipe\Name to Name. Refusing slashes, "." and ".." keeps the socket directly inside
// the runtime folder; an empty result means unusable, which also covers null and a trailing
// backslash.
std::string PlainPipeName(const char* pipeName)
{
    std::string name = pipeName ? pipeName : "";
    const size_t slash = name.rfind('\\');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    if (name.empty() || name.size() > 64 || name == "." || name == ".." ||
        name.find('/') != std::string::npos)
        return {};
    return name;
}

}  // namespace

PipeEndpoint::PipeEndpoint(Role role)
    : role_(role), tag_(role == Role::Server ? "PipeServer" : "PipeClient")
{
}

// The thread may call the callback until Stop has joined it, so the callback object must live at
// least that long.
PipeEndpoint::~PipeEndpoint() { Stop(); }

// Callback and type are read by the thread without a lock, so they must not change while it runs.
void PipeEndpoint::Register(PipeCallback* callback) { callback_ = callback; }

void PipeEndpoint::SetType(PipeType type) { type_ = type; }

std::string PipeEndpoint::Path() const { return path_; }

bool PipeEndpoint::IsConnected() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return connected_;
}

// On an endpoint already started this returns true and keeps the first pipe, even when another
// name is given.
bool PipeEndpoint::Start(const char* pipeName)
{
    if (thread_.joinable())
        return true;
    const std::string name = PlainPipeName(pipeName);
    const std::string folder = zr::os::RuntimeFolder();
    if (name.empty() || folder.empty()) {
        ZRLOG(3, tag_) << "no usable pipe path for " << (pipeName ? pipeName : "");
        return false;
    }
    path_ = folder + "/" + name;
    // sun_path must also hold the terminating zero, so a path exactly as long as the array is
    // refused.
    if (path_.size() >= sizeof(sockaddr_un::sun_path)) {
        ZRLOG(3, tag_) << "pipe path too long: " << path_;
        return false;
    }
    if (role_ == Role::Server && !Listen())
        return false;
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_ < 0) {
        ZRLOG(3, tag_) << "no wake-up descriptor: " << std::strerror(errno);
        return false;
    }
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
    return true;
}

// Binds first and looks for a live server only when the path is taken. listener_ is set only on
// full success, so Stop unlinks only a socket file that this endpoint bound.
bool PipeEndpoint::Listen()
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const sockaddr_un address = UnixAddress(path_);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        // A socket file with nobody behind it is what a dead server leaves.
        const int live = errno == EADDRINUSE ? ConnectUnixSocket(path_) : -1;
        // A connection that succeeds proves a live server; only ECONNREFUSED marks the file as
        // left over. The test needs errno as the failed connect set it.
        if (live >= 0 || errno != ECONNREFUSED) {
            if (live >= 0)
                close(live);
            close(fd);
            ZRLOG(3, tag_) << "pipe held by a running server: " << path_;
            return false;
        }
        unlink(path_.c_str());
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ZRLOG(3, tag_) << "cannot bind " << path_ << ": " << std::strerror(errno);
            close(fd);
            return false;
        }
    }
    // The mode is set before listen, while nobody can connect yet.
    chmod(path_.c_str(), 0600);
    if (listen(fd, 8) != 0) {
        ZRLOG(3, tag_) << "cannot listen on " << path_ << ": " << std::strerror(errno);
        close(fd);
        unlink(path_.c_str());
        return false;
    }
    listener_ = fd;
    return true;
}

// Must not run on the pipe's own thread, that is, from the callback, because it joins that thread.
// Afterwards Start may be called again.
void PipeEndpoint::Stop()
{
    if (thread_.joinable()) {
        // Set before the wake-up, so that the thread sees it when poll returns.
        stop_ = true;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const uint64_t one = 1;
            (void)!write(wake_, &one, sizeof(one));
        }
        thread_.join();
    }
    if (connection_ >= 0) {
        close(connection_);
        connection_ = -1;
    }
    if (listener_ >= 0) {
        close(listener_);
        listener_ = -1;
        unlink(path_.c_str());
    }
    // Other threads may still insert: they find no peer and no wake-up.
    std::lock_guard<std::mutex> lock(mutex_);
    // The descriptor is closed under the lock that InsertData holds while writing to it, so no
    // write can hit a closed or reused number.
    connected_ = false;
    queue_.clear();
    queuedBytes_ = 0;
    if (wake_ >= 0) {
        close(wake_);
        wake_ = -1;
    }
}

void PipeEndpoint::InsertData(std::string message)
{
    // The peer's reader takes a longer frame as broken and ends the connection, so it is stopped
    // here at the cost of one message.
    if (message.size() > kMaxPipeMessageBytes) {
        ZRLOG(2, tag_) << "message too large for the pipe, dropped: " << message.size() << " bytes";
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!connected_) {
            ZRLOG(1, tag_) << "no peer, message dropped: " << PipeDataMoudle::Describe(message);
            return;
        }
        // The limit of 8 MiB leaves room for eight messages of the largest size; the frame already
        // being sent no longer counts.
        if (queuedBytes_ + message.size() > kMaxQueuedBytes) {
            ZRLOG(2, tag_) << "peer does not read, message dropped: " << PipeDataMoudle::Describe(message);
            return;
        }
        queuedBytes_ += message.size();
        queue_.push_back(std::move(message));
        const uint64_t one = 1;
        (void)!write(wake_, &one, sizeof(one));
    }
}

// The frame in writing_ is left alone: once part of it is sent, the peer needs the rest to find
// the next frame.
void PipeEndpoint::ClearData()
{
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    queuedBytes_ = 0;
}

// For the pipe's thread only, since writing_ is read without the lock.
bool PipeEndpoint::HasPending()
{
    if (!writing_.empty())
        return true;
    std::lock_guard<std::mutex> lock(mutex_);
    return !queue_.empty();
}

void PipeEndpoint::Run()
{
    auto nextTry = std::chrono::steady_clock::now();
    while (!stop_) {
        // nextTry starts at the current time, so a client makes its first attempt at once.
        if (role_ == Role::Client && connection_ < 0 && std::chrono::steady_clock::now() >= nextTry) {
            TryConnect();
            if (connection_ < 0)
                nextTry = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRetryMilliseconds);
        }
        std::vector<pollfd> fds;
        fds.push_back({wake_, POLLIN, 0});
        if (listener_ >= 0)
            fds.push_back({listener_, POLLIN, 0});
        const size_t connectionIndex = fds.size();
        // POLLOUT is asked for only with something to send; an idle socket is nearly always
        // writable and would make poll return without pause.
        if (connection_ >= 0)
            fds.push_back({connection_, static_cast<short>(POLLIN | (HasPending() ? POLLOUT : 0)), 0});
        int timeout = -1;
        if (role_ == Role::Client && connection_ < 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                nextTry - std::chrono::steady_clock::now());
            // The cast drops fractions, so one millisecond is added: 999.6 ms left becomes a wait
            // of 1000, not 999, which would end before the retry is due.
            timeout = left.count() < 0 ? 0 : static_cast<int>(left.count()) + 1;
        }
        const int ready = poll(fds.data(), fds.size(), timeout);
        if (ready < 0 && errno != EINTR) {
            ZRLOG(3, tag_) << "poll failed: " << std::strerror(errno);
            break;
        }
        if (ready <= 0 || stop_)
            continue;
        // One read resets the counter, however many inserts have raised it.
        if (fds[0].revents & POLLIN) {
            uint64_t count = 0;
            (void)!read(wake_, &count, sizeof(count));
        }
        if (listener_ >= 0 && (fds[1].revents & POLLIN))
            AcceptPeers();
        // AcceptPeers may just have replaced the connection; the comparison then skips events that
        // belong to the old descriptor.
        if (connection_ >= 0 && connectionIndex < fds.size() && fds[connectionIndex].fd == connection_) {
            const short events = fds[connectionIndex].revents;
            // Hang-ups and errors go to ReadPeer as well, because recv delivers what is still
            // buffered before it reports the end.
            if ((events & (POLLIN | POLLHUP | POLLERR)) && !ReadPeer())
                continue;
        }
        if (connection_ >= 0 && HasPending() && !WritePending())
            continue;
    }
}

void PipeEndpoint::AcceptPeers()
{
    for (;;) {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        uid_t peer = 0;
        // Checked before the current connection is touched, so a refused client cannot displace
        // it.
        if (!zr::os::PeerIsSameUser(fd, &peer)) {
            ZRLOG(2, tag_) << "refused a client of user " << peer << " on " << path_;
            close(fd);
            continue;
        }
        // Adopt overwrites connection_ without closing it, so the old one has to be dropped first.
        if (connection_ >= 0)
            DropConnection("a newer client replaces it");
        Adopt(fd);
    }
}

void PipeEndpoint::TryConnect()
{
    const int fd = ConnectUnixSocket(path_);
    if (fd < 0)
        return;
    uid_t peer = 0;
    if (!zr::os::PeerIsSameUser(fd, &peer)) {
        ZRLOG(2, tag_) << "refused a server of user " << peer << " on " << path_;
        close(fd);
        return;
    }
    // The read and write loops end on EAGAIN; on a blocking socket they would hang the thread.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    Adopt(fd);
}

void PipeEndpoint::Adopt(int fd)
{
    connection_ = fd;
    // Bytes left from an earlier stream would shift every frame of the new one.
    reader_ = PipeFrameReader();
    writing_.clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        connected_ = true;
        queue_.clear();
        queuedBytes_ = 0;
    }
    ZRLOG(1, tag_) << "peer connected on " << path_;
    // Called after connected_ is set and the lock released, so the callback can insert messages
    // here without deadlock or loss.
    if (callback_)
        callback_->ClientConnected();
}

// A half-sent frame and all queued messages are lost, and the callback is not told; IsConnected
// shows the change.
void PipeEndpoint::DropConnection(const char* why)
{
    ZRLOG(1, tag_) << "connection ended (" << why << ") on " << path_;
    close(connection_);
    connection_ = -1;
    writing_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    connected_ = false;
    queue_.clear();
    queuedBytes_ = 0;
}

// Reads until the socket is empty. False means that Run must not go on with this connection in the
// current round.
bool PipeEndpoint::ReadPeer()
{
    char chunk[16384];
    for (;;) {
        const ssize_t n = recv(connection_, chunk, sizeof(chunk), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0) {
            DropConnection(n == 0 ? "peer closed" : std::strerror(errno));
            return false;
        }
        reader_.Append(chunk, static_cast<size_t>(n));
        PipeType type = 0;
        std::string message;
        // One read may hold several frames or a part of one: a message of 1 MiB needs at least 65
        // reads of 16384 bytes.
        for (;;) {
            const PipeFrameReader::Result result = reader_.Next(type, message);
            if (result == PipeFrameReader::Result::NeedMore)
                break;
            if (result == PipeFrameReader::Result::Broken) {
                ZRLOG(2, tag_) << "frame of bad length from the peer";
                DropConnection("bad frame");
                return false;
            }
            if (type != type_) {
                ZRLOG(2, tag_) << "frame of pipe type " << type << " dropped";
                continue;
            }
            if (callback_)
                callback_->Receice(type, 0, std::move(message));
            // The callback may have taken long enough for Stop to be called; the frames still
            // buffered are then not delivered.
            if (stop_ || connection_ < 0)
                return false;
        }
    }
    return true;
}

// True means that all is sent or the socket is full; false, that the connection was dropped.
bool PipeEndpoint::WritePending()
{
    for (;;) {
        if (writing_.empty()) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (queue_.empty())
                return true;
            queuedBytes_ -= queue_.front().size();
            writing_ = EncodePipeFrame(type_, queue_.front());
            queue_.pop_front();
        }
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that could
        // end the process.
        const ssize_t n = send(connection_, writing_.data(), writing_.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (n < 0) {
            DropConnection(std::strerror(errno));
            return false;
        }
        // A send may take only a part: if 5 bytes of a 13-byte frame go out, the other 8 stay for
        // the next round.
        writing_.erase(0, static_cast<size_t>(n));
    }
}
