#pragma once

#include "platform/ZRUtils/DetachedThread.h"

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace SDK_Message {
class MessageHeader;
}
struct DataBuffer;
class IZRMediaPlayClient;

// What one session's threads, its services and the session object share:
// the link socket, the send queue, the client and the stop flag. Held by
// shared pointer, so a thread may outlive the session object.
class SessionCore {
public:
    SessionCore(int socket, const sockaddr_in& peer, IZRMediaPlayClient* client);
    ~SessionCore();
    SessionCore(const SessionCore&) = delete;
    SessionCore& operator=(const SessionCore&) = delete;

    // Queues one message for the writer (also before the threads start);
    // false when the session was stopped or the message cannot be encoded.
    // Never blocks on the network.
    bool Send(const std::shared_ptr<SDK_Message::MessageHeader>& message);
    // Queues the answer to a keep-alive, unless one is still waiting:
    // answers to a flood of keep-alives coalesce.
    void AnswerKeepAlive();
    // Runs `task` on the writer thread: for callbacks that a call from the
    // GUI causes, since callbacks arrive on session threads only.
    void Post(std::function<void()> task);
    // Calls the client, unless the session was told to stop.
    template <typename Call>
    void Notify(Call&& call)
    {
        if (Working())
            call(*client_);
    }
    // Calls the client whatever the state: for the hand-over of the
    // services, which comes before the start.
    template <typename Call>
    void NotifyAlways(Call&& call)
    {
        call(*client_);
    }

    bool Working() const { return working_->load(); }
    // Set by the session; shared with its DetachedThread base.
    void SetWorkingFlag(std::shared_ptr<std::atomic<bool>> working) { working_ = std::move(working); }

    const sockaddr_in& Peer() const { return peer_; }
    std::string PeerAddress() const;

    // The threads: the writer sends the queue, runs posted tasks, sends
    // keep-alives and watches for silence; the reader receives and hands
    // each decoded message to `dispatch`.
    void RunWriter();
    void RunReader(const std::function<void(const std::shared_ptr<SDK_Message::MessageHeader>&)>& dispatch);
    // Marks the calling thread as one of this session's.
    void EnterThread();
    bool IsOwnThread() const;

    // From StopWorking: the reader wakes at once, the writer sends what
    // is queued (the goodbye last) and then closes its side; posted tasks
    // are dropped.
    void Close(std::shared_ptr<DataBuffer> goodbye);

    // Runs `body` on a detached worker counted like the session's threads.
    bool LaunchWorker(std::function<void()> body);

    std::atomic<bool> handShaking{false};
    std::atomic<bool> broken{false};        // the socket failed or the framing was lost
    std::atomic<bool> serverClosed{false};  // the receiver said goodbye
    std::atomic<int> protocolVersion{0};

    // Keep-alive cadence and allowed silence, process-wide.
    static void SetTiming(std::chrono::milliseconds keepAlive, std::chrono::milliseconds silence);

    // What the send queue may hold before the link counts as dead: a
    // receiver that stopped reading must not grow it without end.
    static constexpr size_t kMaxQueuedBytes = 8 * 1024 * 1024;
    static constexpr size_t kMaxQueuedItems = 4096;

private:
    class Workers;

    struct QueueItem {
        std::shared_ptr<DataBuffer> buffer;
        std::function<void()> task;
        bool keepAliveAnswer = false;
    };

    // Under queueMutex_: false when the queue is over its bound, which
    // ends the link.
    bool EnqueueLocked(QueueItem item);

    void Touch();
    bool SendAll(const DataBuffer& buffer);
    // The link is dead (reset, closed, a send that failed, lost framing, an
    // overfull queue): the client hears it once, as a socket error, unless
    // the session was stopped or the receiver said goodbye.
    void ReportLinkLost();

    const int socket_;
    const sockaddr_in peer_;
    IZRMediaPlayClient* const client_;
    std::shared_ptr<std::atomic<bool>> working_;
    std::unique_ptr<Workers> workers_;

    std::mutex queueMutex_;
    std::condition_variable queueWake_;
    std::deque<QueueItem> queue_;
    size_t queuedBytes_ = 0;
    bool keepAliveAnswerQueued_ = false;
    bool closing_ = false;
    std::atomic<bool> linkLostReported_{false};

    std::atomic<int64_t> lastReceivedMs_{0};
};
