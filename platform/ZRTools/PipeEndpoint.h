#pragma once

#include "platform/ZRTools/PipeFrame.h"
#include "platform/ZRTools/PipeTypes.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

// One end of a local pipe: a Unix stream socket named by the pipe in the
// per-user runtime folder (0700; the socket file 0600). Its own thread
// accepts or makes the connection, reads frames and hands each message of
// the set pipe type to the callback, and writes what InsertData queued in
// insertion order. Peers of another user are refused (SO_PEERCRED), and a
// frame of bad length ends the connection; one of another type is
// dropped. PipeServer and PipeClient are its two roles.
class PipeEndpoint {
public:
    virtual ~PipeEndpoint();
    PipeEndpoint(const PipeEndpoint&) = delete;
    PipeEndpoint& operator=(const PipeEndpoint&) = delete;

    // Before Start.
    void Register(PipeCallback* callback);
    void SetType(PipeType type);

    // Starts the thread on the named pipe (a plain name; anything up to a
    // last backslash is dropped). False when the name is unusable or, for
    // a server, when another live server holds the pipe.
    bool Start(const char* pipeName);

    // Queues one message for the peer; with no peer connected it is
    // dropped with a log line. Safe from any thread, and from the callback.
    void InsertData(std::string message);
    // Drops the messages queued and not yet begun.
    void ClearData();

    bool IsConnected() const;
    // The socket's path once started.
    std::string Path() const;

    // Ends the thread and the connection (the destructor does it too).
    void Stop();

protected:
    enum class Role { Server, Client };
    explicit PipeEndpoint(Role role);

private:
    void Run();
    bool Listen();
    void AcceptPeers();
    void TryConnect();
    void Adopt(int fd);
    void DropConnection(const char* why);
    bool ReadPeer();
    bool WritePending();
    bool HasPending();

    const Role role_;
    const char* tag_;
    PipeCallback* callback_ = nullptr;
    PipeType type_ = 0;
    std::string path_;
    int listener_ = -1;
    int wake_ = -1;
    // Owned by the pipe's thread.
    int connection_ = -1;
    PipeFrameReader reader_;
    std::string writing_;

    mutable std::mutex mutex_;
    bool connected_ = false;
    std::deque<std::string> queue_;
    size_t queuedBytes_ = 0;

    std::atomic<bool> stop_{false};
    std::thread thread_;
};
