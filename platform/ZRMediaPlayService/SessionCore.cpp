/*
 * Runs the link socket to the receiver with a writer loop and a reader loop. Send encodes on the
 * caller's thread and queues the bytes, Post queues a task, and RunWriter works through both in
 * order, adding keep-alives when idle and watching for silence. RunReader cuts the incoming bytes
 * into messages and dispatches them. A failure in either loop marks the link broken, shuts the
 * socket down and is reported to the client once. Close takes no more work, but lets the writer
 * send what is queued, with the goodbye last.
 */
#include "platform/ZRMediaPlayService/SessionCore.h"

#include "platform/os/Ipv4Text.h"

#include "YFProtocol/YFProtocol.h"
#include "platform/ZRMediaPlayService/IZRMediaPlayClient.h"
#include "platform/ZRMediaPlayService/SessionWire.h"
#include "platform/logging/Logger.h"
#include "shared/DataBuffer.h"
#include "shared/messages/MessageHeader.h"
#include "shared/messages/MessageNumbers.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <vector>

namespace {

// Read afresh on the writer's passes, so SetTiming also affects sessions already running; hence
// atomics.
std::atomic<int64_t> gKeepAliveMs{3000};
std::atomic<int64_t> gSilenceMs{10000};

// The core whose thread this is. It is only compared in IsOwnThread, not followed, so it may
// outlive the core.
thread_local const SessionCore* tCurrentCore = nullptr;

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::shared_ptr<DataBuffer> Encode(const std::shared_ptr<SDK_Message::MessageHeader>& message)
{
    return YFProtocol::Serialize(message, true);
}

// Reads at most this much before giving the codec a turn.
constexpr size_t kReadChunk = 64 * 1024;

}  // namespace

class SessionCore::Workers : public ZRUtils::DetachedThread {
public:
    ~Workers() override { StopWorking(); }
    bool Start() override { return BeginWorking(); }
    bool Run(std::function<void()> body) { return Launch(std::move(body)); }
};

void SessionCore::SetTiming(std::chrono::milliseconds keepAlive, std::chrono::milliseconds silence)
{
    gKeepAliveMs = keepAlive.count();
    gSilenceMs = silence.count();
}

SessionCore::SessionCore(int socket, const sockaddr_in& peer, IZRMediaPlayClient* client)
    : socket_(socket),
      peer_(peer),
      client_(client),
      working_(std::make_shared<std::atomic<bool>>(false)),
      workers_(std::make_unique<Workers>())
{
    workers_->Start();
    // Starts the silence clock now, so the receiver has the full limit for its first bytes.
    Touch();
    // A receiver that stops reading must not stall the writer for ever.
    timeval sendTimeout{2, 0};
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
}

SessionCore::~SessionCore()
{
    // Elsewhere the socket is only shut down. Closing it while a loop still used it could let the
    // system give the same number to another file or socket.
    if (socket_ >= 0)
        close(socket_);
}

std::string SessionCore::PeerAddress() const
{
    return zr::os::Ipv4Text(peer_.sin_addr);
}

void SessionCore::Touch() { lastReceivedMs_ = NowMs(); }

void SessionCore::EnterThread() { tCurrentCore = this; }

bool SessionCore::IsOwnThread() const { return tCurrentCore == this; }

bool SessionCore::LaunchWorker(std::function<void()> body)
{
    // A plain pointer does not keep the core alive; a body that uses the core must hold its own
    // reference.
    const SessionCore* self = this;
    return workers_->Run([self, body = std::move(body)] {
        tCurrentCore = self;
        body();
    });
}

// True means queued, not delivered. The message is encoded before the lock is taken, so later
// changes to it do not affect what is sent.
bool SessionCore::Send(const std::shared_ptr<SDK_Message::MessageHeader>& message)
{
    std::shared_ptr<DataBuffer> buffer = Encode(message);
    if (!buffer) {
        ZRLOG(3, "SessionCore::Send") << "message (" << int(message ? message->cmdType : -1) << ", "
                                      << int(message ? message->cmdNum : -1) << ") cannot be encoded";
        return false;
    }
    std::lock_guard<std::mutex> lock(queueMutex_);
    if (closing_)
        return false;
    return EnqueueLocked({std::move(buffer), nullptr});
}

void SessionCore::AnswerKeepAlive()
{
    static const std::shared_ptr<DataBuffer> answer = Encode(SessionWire::HeaderOnly(MessageNumbers::Session::kType, MessageNumbers::Session::kKeepAliveAnswer));
    std::lock_guard<std::mutex> lock(queueMutex_);
    // At most one answer waits in the queue, so a burst of keep-alives from the receiver cannot
    // fill it. The writer clears the flag when it takes the answer out.
    if (closing_ || keepAliveAnswerQueued_ || !answer)
        return;
    QueueItem item{answer, nullptr};
    item.keepAliveAnswer = true;
    keepAliveAnswerQueued_ = EnqueueLocked(std::move(item));
}

void SessionCore::Post(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(queueMutex_);
    if (closing_)
        return;
    EnqueueLocked({nullptr, std::move(task)});
}

// The caller holds `queueMutex_`. Both limits are needed, because a task counts as no bytes but
// still takes a place. A buffer that brings the total exactly to kMaxQueuedBytes still fits.
bool SessionCore::EnqueueLocked(QueueItem item)
{
    if (broken)
        return false;
    const size_t bytes = item.buffer ? static_cast<size_t>(item.buffer->size) : 0;
    if (queuedBytes_ + bytes > kMaxQueuedBytes || queue_.size() >= kMaxQueuedItems) {
        ZRLOG(3, "SessionCore::Send") << "the receiver does not take what is sent (" << queue_.size()
                                      << " messages, " << queuedBytes_ << " bytes waiting); link ended";
        // The reader wakes with the link closed and reports it lost; a
        // send blocked on the full socket fails at once.
        broken = true;
        shutdown(socket_, SHUT_RDWR);
        queueWake_.notify_all();
        return false;
    }
    queuedBytes_ += bytes;
    queue_.push_back(std::move(item));
    queueWake_.notify_all();
    return true;
}

void SessionCore::ReportLinkLost()
{
    broken = true;
    // Reader and writer may both get here for one failure; the exchange lets only the first report
    // it. It stands last, so a call suppressed by the other conditions does not use up the report.
    if (!Working() || serverClosed || linkLostReported_.exchange(true))
        return;
    Notify([](IZRMediaPlayClient& client) { client.SessionSocketError(); });
}

void SessionCore::Close(std::shared_ptr<DataBuffer> goodbye)
{
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (closing_)
            return;
        // Set under the queue lock, so nothing can be queued behind the goodbye.
        closing_ = true;
        // Tasks would be skipped now; they may hold this core, so they go
        // at once rather than keep it alive.
        for (auto item = queue_.begin(); item != queue_.end();)
            item = item->task ? queue_.erase(item) : item + 1;
        // Queued directly, past the limits of EnqueueLocked, so a full queue cannot keep the
        // goodbye out.
        if (goodbye && !broken) {
            queuedBytes_ += static_cast<size_t>(goodbye->size);
            queue_.push_back({std::move(goodbye), nullptr});
        }
        queueWake_.notify_all();
    }
    // Wakes a reader blocked in recv. The sending side stays open for the writer, which shuts it
    // once the queue is empty.
    shutdown(socket_, SHUT_RD);
    workers_->StopWorking();
}

// Loops because send may take only part of the data. The two-second send timeout also comes back
// as a failure. After one the receiver may hold half a message, so the callers end the link
// instead of trying again.
bool SessionCore::SendAll(const DataBuffer& buffer)
{
    const char* data = buffer.data;
    size_t left = static_cast<size_t>(buffer.size);
    while (left > 0) {
        // Without MSG_NOSIGNAL, writing to a link the receiver has closed would raise SIGPIPE,
        // which by default ends the process.
        const ssize_t sent = send(socket_, data, left, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        left -= static_cast<size_t>(sent);
    }
    return true;
}

void SessionCore::RunWriter()
{
    EnterThread();
    int64_t lastSentMs = NowMs();
    bool silenceReported = false;
    std::unique_lock<std::mutex> lock(queueMutex_);
    for (;;) {
        const int64_t keepAlive = gKeepAliveMs;
        // Wakes at least every quarter of the keep-alive time: at 3000 ms that is every 750 ms, so
        // an idle link is pinged roughly 3000 to 3750 ms after the last send.
        queueWake_.wait_for(lock, std::chrono::milliseconds(std::max<int64_t>(1, keepAlive / 4)),
                            [&] { return closing_ || !queue_.empty(); });
        // Looked at before `closing_`, so the loop ends only after the queue has been emptied.
        if (!queue_.empty()) {
            QueueItem item = std::move(queue_.front());
            queue_.pop_front();
            if (item.buffer)
                queuedBytes_ -= static_cast<size_t>(item.buffer->size);
            if (item.keepAliveAnswer)
                keepAliveAnswerQueued_ = false;
            const bool closing = closing_;
            // Sending can block for seconds, and a task may itself call Send or Post, which take
            // this lock.
            lock.unlock();
            if (item.task) {
                if (!closing)
                    item.task();
            } else if (!broken && !SendAll(*item.buffer)) {
                ZRLOG(2, "SessionCore::RunWriter") << "send failed: " << std::strerror(errno);
                shutdown(socket_, SHUT_RDWR);
                ReportLinkLost();
            } else {
                lastSentMs = NowMs();
            }
            // Destroys the task and what it captured while the lock is free, since a destructor
            // may call back into this core.
            item = {};
            lock.lock();
            continue;
        }
        if (closing_)
            break;
        lock.unlock();
        const int64_t now = NowMs();
        // Other messages show the receiver that this side is alive too, so a ping goes out only
        // after a pause in sending.
        if (!broken && now - lastSentMs >= keepAlive) {
            if (std::shared_ptr<DataBuffer> ping = Encode(SessionWire::HeaderOnly(MessageNumbers::Session::kType, MessageNumbers::Session::kKeepAlive))) {
                if (SendAll(*ping)) {
                    lastSentMs = now;
                } else {
                    ZRLOG(2, "SessionCore::RunWriter") << "keep-alive not sent: " << std::strerror(errno);
                    shutdown(socket_, SHUT_RDWR);
                    ReportLinkLost();
                }
            }
        }
        // Reported once per writer run, even if the receiver speaks again and then falls silent a
        // second time.
        if (!silenceReported && !broken && now - lastReceivedMs_ >= gSilenceMs) {
            silenceReported = true;
            const int waitedFor = handShaking ? 1 : 7;
            ZRLOG(2, "SessionCore::RunWriter") << "receiver silent for " << now - lastReceivedMs_ << " ms";
            Notify([&](IZRMediaPlayClient& client) { client.SessionRequestTimeout(waitedFor); });
        }
        lock.lock();
    }
    lock.unlock();
    // Ends the sending direction only after everything queued has been handled, so the receiver
    // reads the goodbye before the end of the stream.
    shutdown(socket_, SHUT_WR);
}

void SessionCore::RunReader(
    const std::function<void(const std::shared_ptr<SDK_Message::MessageHeader>&)>& dispatch)
{
    EnterThread();
    // TCP keeps no message borders, so an unfinished message waits here. If 60 bytes of a 100-byte
    // message arrive, they stay until the other 40 follow.
    std::vector<char> pending;
    std::vector<char> chunk(kReadChunk);
    for (;;) {
        const ssize_t got = recv(socket_, chunk.data(), chunk.size(), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // After a local stop or the receiver's own goodbye the end of the stream is expected
            // and not reported as a loss.
            if (!Working() || serverClosed)
                return;
            if (!broken)
                ZRLOG(2, "SessionCore::RunReader") << (got == 0 ? "the receiver closed the link" : "link failed: ")
                                                   << (got == 0 ? "" : std::strerror(errno));
            ReportLinkLost();
            return;
        }
        // Any bytes count as a sign of life, even part of a message.
        Touch();
        pending.insert(pending.end(), chunk.begin(), chunk.begin() + got);
        size_t consumed = 0;
        bool streamBroken = false;
        YFProtocol::MessageList messages =
            YFProtocol::DeserializeAvailable(pending.data(), pending.size(), consumed, &streamBroken);
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(consumed));
        for (const auto& message : messages) {
            // Checked for each message, because one dispatched earlier in this batch may have
            // stopped the session.
            if (!Working())
                return;
            // What a receiver sends must never end this thread.
            try {
                dispatch(message);
            } catch (const std::exception& failure) {
                ZRLOG(3, "SessionCore::RunReader") << "message (" << int(message->cmdType) << ", "
                                                   << int(message->cmdNum) << ") dropped: " << failure.what();
            }
        }
        // Handled after the loop, so messages decoded ahead of the damage are still dispatched.
        // With the framing lost, there is no telling where a next message would begin.
        if (streamBroken) {
            ZRLOG(3, "SessionCore::RunReader") << "the receiver's stream lost its framing; link ended";
            broken = true;
            shutdown(socket_, SHUT_RDWR);
            ReportLinkLost();
            return;
        }
    }
}
