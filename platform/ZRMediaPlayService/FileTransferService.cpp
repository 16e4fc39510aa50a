/*
 * Receives files that the other side offers. OnOffer stores an offer by its source and tells the
 * client; Answer takes it out again, sends the reply and, on acceptance, starts a worker that
 * connects to the offered port, fetches the bytes and lends them to the client in the save
 * callback. The worker and the service share one State, whose mutex guards the offers, the open
 * socket and the received bytes. Shutdown cancels a running fetch without waiting for it.
 */
#include "platform/ZRMediaPlayService/FileTransferService.h"

#include "platform/ZRMediaPlayService/IZRMediaPlayClient.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/SessionWire.h"
#include "platform/logging/Logger.h"
#include "shared/messages/MessageHeader.h"
#include "shared/messages/MessageNumbers.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <cerrno>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct Offer {
    std::string fileName;
    int64_t fileSize = 0;
    int serverPort = 0;
};

constexpr int kConnectTimeoutMs = 5000;
constexpr size_t kReadChunk = 64 * 1024;
constexpr size_t kFirstCapacity = 1024 * 1024;

// Shared by all services in the process, and atomic because SetTiming may change them while a
// worker reads them.
std::atomic<int64_t> gPerReadMs{10000};
std::atomic<int64_t> gWholeBaseMs{60000};
std::atomic<int64_t> gSlowestBytesPerSecond{256 * 1024};

// The steady clock does not jump when the system time is set, so deadlines hold.
int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reads the announced size from `fd` into a buffer that grows with what
// arrives and never beyond the announced size. Stops early on a cancel, the
// end of the stream, a read that waits too long, or the whole deadline.
std::vector<char> Fetch(int fd, size_t size, const std::atomic<bool>& cancelled,
                        const std::function<void(int percent)>& progress)
{
    std::vector<char> bytes;
    // Starts with at most 1 MiB, so an announced size alone does not claim that much memory before
    // data arrives.
    bytes.reserve(std::min(size, kFirstCapacity));
    // The time allowed grows with the size: with the default values, 100 MiB gets 60 s plus 400 s.
    // The max keeps a speed of 0 from dividing by zero.
    const int64_t deadline = NowMs() + gWholeBaseMs +
                             static_cast<int64_t>(size) * 1000 / std::max<int64_t>(1, gSlowestBytesPerSecond);
    int lastPercent = -1;
    // A size of 0 never enters the loop, so the percentage below does not divide by zero.
    while (bytes.size() < size && !cancelled) {
        const int64_t left = deadline - NowMs();
        if (left <= 0) {
            ZRLOG(2, "FileTransferService::Fetch") << "the transfer took too long";
            break;
        }
        pollfd readable{fd, POLLIN, 0};
        // Waits for the shorter of the per-read limit and the time left, so a stalled sender
        // cannot hold the worker past the deadline.
        if (poll(&readable, 1, static_cast<int>(std::min<int64_t>(left, gPerReadMs))) <= 0)
            break;
        const size_t want = std::min(kReadChunk, size - bytes.size());
        // Doubles the capacity but asks for no more than the announced size: a 3 MiB file goes
        // from 1 to 2 to 3 MiB.
        if (bytes.capacity() - bytes.size() < want)
            bytes.reserve(std::min(size, std::max(bytes.capacity() * 2, bytes.size() + want)));
        const size_t got = bytes.size();
        bytes.resize(got + want);
        const ssize_t n = recv(fd, bytes.data() + got, want, 0);
        // Cuts the buffer back to what arrived. An error gives -1, which counts as 0 here instead
        // of turning into a huge size.
        bytes.resize(got + static_cast<size_t>(std::max<ssize_t>(n, 0)));
        if (n <= 0)
            break;
        const int percent = static_cast<int>(bytes.size() * 100 / size);
        // Reports only when the tens change: after 12, a 19 is silent and 20 is reported. This
        // keeps small reads from flooding the client.
        if (percent / 10 != lastPercent / 10) {
            lastPercent = percent;
            progress(percent);
        }
    }
    return bytes;
}

// A connected socket to the receiver's file port, or -1.
int ConnectTo(sockaddr_in peer, int port, const std::atomic<bool>& cancelled)
{
    peer.sin_port = htons(static_cast<uint16_t>(port));
    // Non-blocking, so that connect returns at once with EINPROGRESS and the poll below limits the
    // wait.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS) {
        close(fd);
        return -1;
    }
    pollfd writable{fd, POLLOUT, 0};
    int soError = 0;
    socklen_t length = sizeof soError;
    // A socket becomes writable when the connection fails as well as when it succeeds; only
    // SO_ERROR tells the two apart.
    if (poll(&writable, 1, kConnectTimeoutMs) <= 0 || cancelled ||
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length) != 0 || soError != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// Held by shared pointer, so a worker that outlives the service still has its core, mutex and
// flags.
struct FileTransferService::State {
    std::shared_ptr<SessionCore> core;
    std::mutex mutex;
    std::map<int, Offer> offers;  // by source
    std::atomic<bool> busy{false};
    std::atomic<bool> cancelled{false};
    int fetchSocket = -1;  // guarded by mutex
    FileBytes received;     // guarded by mutex; only during the save callback
};

// A running fetch sees a new perRead at its next wait, while its whole deadline was fixed when it
// began.
void FileTransferService::SetTiming(std::chrono::milliseconds perRead, std::chrono::milliseconds wholeBase,
                                    int64_t slowestBytesPerSecond)
{
    gPerReadMs = perRead.count();
    gWholeBaseMs = wholeBase.count();
    gSlowestBytesPerSecond = slowestBytesPerSecond;
}

FileTransferService::FileBytes FileTransferService::TakeReceivedFile(const char* data)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    // The client names the file by the pointer it got in the save callback; any other pointer gets
    // null.
    if (!state_->received || !data || state_->received->data() != data)
        return nullptr;
    // Moving empties the field, so a second call for the same file gets null.
    return std::move(state_->received);
}

FileTransferService::FileTransferService(std::shared_ptr<SessionCore> core) : state_(std::make_shared<State>())
{
    state_->core = std::move(core);
}

FileTransferService::~FileTransferService() { Shutdown(); }

bool FileTransferService::IsBusy() const { return state_->busy; }

void FileTransferService::OnOffer(const std::string& fileName, int64_t fileSize, int serverPort, int source,
                                  int state)
{
    // A withdrawn offer is forgotten before the client hears of it, so a late Answer finds
    // nothing.
    if (state == SessionWire::kFileCancelled) {
        {
            std::lock_guard<std::mutex> lock(state_->mutex);
            state_->offers.erase(source);
        }
        state_->core->Notify([source](IZRMediaPlayClient& c) { c.DocumentCancelTransfer(source); });
        return;
    }
    // An offer with an impossible size or port is refused here with resultType 1, and the client
    // is not asked.
    if (fileSize < 0 || fileSize > kMaxFileSize || serverPort <= 0 || serverPort > 65535) {
        ZRLOG(3, "FileTransferService::OnOffer")
            << "offer of " << fileSize << " bytes on port " << serverPort << " refused";
        auto answer = std::make_shared<SDK_Message::ResponseMessage>();
        answer->cmdType = MessageNumbers::DocFile::kType;
        answer->cmdNum = MessageNumbers::DocFile::kAnswer;
        answer->headerWord = source;
        answer->resultType = 1;
        answer->failReason = "refused";
        state_->core->Send(answer);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // A newer offer from the same source replaces the one still waiting.
        state_->offers[source] = {fileName, fileSize, serverPort};
    }
    // The lock is released by now, because a client that answers from inside the callback takes
    // the same mutex in Answer.
    state_->core->Notify([&](IZRMediaPlayClient& c) {
        c.SetTransferFileName(fileName);
        c.DocumentFileTransferRequest(fileName, source);
    });
}

void FileTransferService::Answer(bool accept, int source)
{
    Offer offer;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        const auto found = state_->offers.find(source);
        if (found == state_->offers.end()) {
            ZRLOG(2, "FileTransferService::Answer") << "no offer from source " << source;
            return;
        }
        offer = found->second;
        // Each offer can be answered once; a second answer ends at the check above.
        state_->offers.erase(found);
    }
    auto answer = std::make_shared<SDK_Message::ResponseMessage>();
    answer->cmdType = MessageNumbers::DocFile::kType;
    answer->cmdNum = MessageNumbers::DocFile::kAnswer;
    answer->headerWord = source;
    answer->resultType = accept ? 0 : 1;
    state_->core->Send(answer);
    // The exchange tests and sets the flag in one step, so two accepted answers cannot both start
    // a worker.
    if (!accept || state_->busy.exchange(true))
        return;
    state_->cancelled = false;
    // The worker captures the state and not this, since the service may be gone while it runs.
    std::shared_ptr<State> state = state_;
    const bool launched = state_->core->LaunchWorker([state, offer, source] {
        const int fd = ConnectTo(state->core->Peer(), offer.serverPort, state->cancelled);
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            // Published so that Shutdown can reach the socket while Fetch waits on it; -1 when the
            // connection failed.
            state->fetchSocket = fd;
        }
        const size_t size = static_cast<size_t>(offer.fileSize);
        auto bytes = std::make_shared<std::vector<char>>();
        if (fd >= 0) {
            *bytes = Fetch(fd, size, state->cancelled, [&state](int percent) {
                state->core->Notify([percent](IZRMediaPlayClient& c) { c.DocumentFileTransferProgress(percent); });
            });
        }
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            // Withdrawn before the close below, or Shutdown could hit an unrelated descriptor that
            // was given the same number.
            state->fetchSocket = -1;
        }
        if (fd >= 0)
            close(fd);
        state->busy = false;
        // Only a complete file is saved; a fetch that stopped early is reported to the client as
        // cancelled.
        if (fd >= 0 && bytes->size() == size) {
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                // Makes the bytes available to TakeReceivedFile while the save callback runs.
                state->received = bytes;
            }
            state->core->Notify([&](IZRMediaPlayClient& c) {
                c.DocumentFileTransferSave(offer.fileName, offer.fileSize, bytes->data());
            });
            std::lock_guard<std::mutex> lock(state->mutex);
            // Does nothing if the client has taken the bytes; otherwise the field lets go of them,
            // and the pointer it was given must no longer be used.
            state->received.reset();
            return;
        }
        ZRLOG(2, "FileTransferService::Answer") << "file from source " << source << " ended after "
                                                << bytes->size() << " of " << offer.fileSize << " bytes";
        state->core->Notify([source](IZRMediaPlayClient& c) { c.DocumentCancelTransfer(source); });
    });
    // No worker will clear the flag in this case, and leaving it set would block later transfers.
    if (!launched)
        state_->busy = false;
}

void FileTransferService::Shutdown()
{
    state_->cancelled = true;
    std::lock_guard<std::mutex> lock(state_->mutex);
    // Shutting the connection down wakes a worker waiting in poll, while the descriptor stays open
    // for the worker to close itself.
    if (state_->fetchSocket >= 0)
        shutdown(state_->fetchSocket, SHUT_RDWR);
}
