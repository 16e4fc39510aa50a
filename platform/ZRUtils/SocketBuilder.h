#pragma once

#include "platform/ZRUtils/ISocketBuilder.h"
#include "platform/ZRUtils/DetachedThread.h"

#include <netinet/in.h>

#include <chrono>
#include <memory>
#include <string>

// Connects one TCP socket to a peer on a thread of its own: a non-blocking
// connect, a bounded wait, SO_ERROR checked, then exactly one SocketBuilt
// to the observer, unless the builder was stopped (or destroyed) before
// the outcome was known: a stopped builder calls nothing and closes what it
// built. The socket handed over is blocking again.
class SocketBuilder : public ZRUtils::DetachedThread {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

    SocketBuilder();
    ~SocketBuilder() override;

    void SetPeerAddr(const sockaddr_in& peer);
    void SetTimeout(std::chrono::milliseconds timeout);
    // Not owned; must outlive the builder's thread.
    void RegisterObserver(ISocketBuilder* observer);

    bool Start() override;

    // Connecting is under way.
    bool IsAlive() const;
    // The built socket's own address (dotted), empty until built.
    std::string IP() const;
    // Whether the caller runs on this builder's thread: an observer can
    // tell an answer of the current builder from a late one.
    bool IsOwnThread() const;

protected:
    void OnStopWorking() override;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};
