// Runs in a network namespace of its own (loopback only).
#include "platform/ZRUtils/SocketBuilder.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Stores what the builder reports so that the test thread can wait for it. The report is expected
// on the builder's thread, hence the mutex; the tests read the plain fields without it, but only
// after WaitForCall has returned.
class RecordingObserver : public ISocketBuilder {
public:
    void SocketBuilt(bool built, int& socket, sockaddr peer) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++calls_;
        built_ = built;
        socketWasValid_ = socket >= 0;
        // Copying the bytes avoids reading a sockaddr through a pointer to another type; both
        // structures have the same size.
        std::memcpy(&peer_, &peer, sizeof peer_);
        // Has to be asked inside the callback, where the current thread is the one that reports.
        onBuilderThread_ = builder_ && builder_->IsOwnThread();
        called_.notify_all();
    }
    bool WaitForCall(std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate also covers a report that arrived before the wait began, whose
        // notification would otherwise be missed.
        return called_.wait_for(lock, timeout, [&] { return calls_ > 0; });
    }
    int Calls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }

    // Set before Start, because the callback reads it from another thread.
    SocketBuilder* builder_ = nullptr;
    std::mutex mutex_;
    std::condition_variable called_;
    int calls_ = 0;
    bool built_ = false;
    bool socketWasValid_ = false;
    bool onBuilderThread_ = false;
    sockaddr_in peer_{};
};

sockaddr_in Loopback(uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A listening socket on an ephemeral loopback port; `backlog` 0 with one
// pending client drops further connection attempts, so they time out.
struct Listener {
    explicit Listener(int backlog = 8)
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd, backlog);
        // The kernel chooses the port during bind, so it is read back afterwards in place of the
        // 0.
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~Listener() { close(fd); }
    int fd;
    uint16_t port;
};

struct Outcome {
    bool built;
    int calls;
};

// Runs one builder up to its report. The wait allows 3 s beyond the connect timeout, so 3.7 s for
// a timeout of 700 ms, and the pause after it gives an unwanted second report time to show in the
// count.
Outcome Build(const sockaddr_in& peer, std::chrono::milliseconds timeout = 3000ms)
{
    // Declared before the builder so that it is destroyed after it.
    RecordingObserver observer;
    SocketBuilder builder;
    observer.builder_ = &builder;
    builder.SetPeerAddr(peer);
    builder.SetTimeout(timeout);
    builder.RegisterObserver(&observer);
    EXPECT_TRUE(builder.Start());
    EXPECT_TRUE(observer.WaitForCall(timeout + 3000ms));
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(observer.onBuilderThread_);
    // A valid descriptor must come with success, and none with failure.
    EXPECT_EQ(observer.socketWasValid_, observer.built_);
    return {observer.built_, observer.Calls()};
}

TEST(SocketBuilder, ConnectsToAListenerOnceAndReportsItsOwnAddress)
{
    Listener listener;
    RecordingObserver observer;
    SocketBuilder builder;
    observer.builder_ = &builder;
    builder.SetPeerAddr(Loopback(listener.port));
    builder.RegisterObserver(&observer);
    ASSERT_TRUE(builder.Start());
    ASSERT_TRUE(observer.WaitForCall(3000ms));
    EXPECT_TRUE(observer.built_);
    EXPECT_EQ(ntohs(observer.peer_.sin_port), listener.port);
    EXPECT_EQ(builder.IP(), "127.0.0.1");
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(observer.Calls(), 1);
    // Nothing stopped the builder, so its thread must have ended by itself after the report.
    EXPECT_FALSE(builder.IsAlive());
}

TEST(SocketBuilder, AClosedPortIsAFailureNotASocket)
{
    uint16_t closedPort;
    {
        // Leaving the block closes the listener, so the port has just been valid but now refuses
        // connections.
        Listener gone;
        closedPort = gone.port;
    }
    const Outcome outcome = Build(Loopback(closedPort));
    EXPECT_FALSE(outcome.built);
    EXPECT_EQ(outcome.calls, 1);
}

TEST(SocketBuilder, AnUnreachableAddressFails)
{
    sockaddr_in peer = Loopback(7385);
    // With loopback as the only interface there is no route to this address, so the failure needs
    // no timeout.
    peer.sin_addr.s_addr = inet_addr("1.0.0.0");
    const Outcome outcome = Build(peer);
    EXPECT_FALSE(outcome.built);
    EXPECT_EQ(outcome.calls, 1);
}

TEST(SocketBuilder, APeerThatNeverAnswersTimesOut)
{
    Listener full(0);
    const int queued = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in peer = Loopback(full.port);
    connect(queued, reinterpret_cast<sockaddr*>(&peer), sizeof peer);
    const auto started = std::chrono::steady_clock::now();
    const Outcome outcome = Build(peer, 700ms);
    EXPECT_FALSE(outcome.built);
    EXPECT_EQ(outcome.calls, 1);
    // An immediate refusal would come back after about 100 ms, the pause inside Build. At least
    // 600 ms shows that the 700 ms limit was really waited out.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 600ms);
    close(queued);
}

TEST(SocketBuilder, AStoppedBuilderCallsNothing)
{
    Listener full(0);
    const int queued = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in peer = Loopback(full.port);
    connect(queued, reinterpret_cast<sockaddr*>(&peer), sizeof peer);
    // Lives outside the block because the worker may still be running when the builder is
    // destroyed.
    RecordingObserver observer;
    {
        SocketBuilder builder;
        builder.SetPeerAddr(peer);
        // Far longer than the 100 ms pause, so the connect is still pending when the block ends.
        builder.SetTimeout(5000ms);
        builder.RegisterObserver(&observer);
        ASSERT_TRUE(builder.Start());
        std::this_thread::sleep_for(100ms);
    }  // destroyed while connecting: it wakes and ends on its own
    // Only once the workers have ended does a count of 0 mean that no report will follow.
    ASSERT_TRUE(ZRUtils::DetachedThread::WaitForStoppedWorkers(3000ms));
    EXPECT_EQ(observer.Calls(), 0);
    close(queued);
}

}  // namespace
