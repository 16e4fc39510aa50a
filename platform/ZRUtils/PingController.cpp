/*
 * Sends echo requests from one long-lived worker that sleeps until an address is pending. Ping
 * validates the address, starts the worker when needed and leaves the request in Shared, a single
 * slot that a newer request overwrites. The worker takes the address out, releases the mutex for
 * the network wait, stores the result and looks at the slot again. Stopping sets a flag in Shared
 * and wakes the worker, which keeps Shared alive by its own reference.
 */
#include "platform/ZRUtils/PingController.h"

#include "platform/logging/Logger.h"

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace ZRUtils {

struct PingController::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::string pending;
    bool stop = false;
    // Atomic because it is written and read without the mutex.
    std::atomic<int> lastRoundTripMs{-1};
};

namespace {

constexpr int kAnswerTimeoutMs = 1000;

// The Internet checksum: the complement of the one's-complement sum of big-endian 16-bit words.
// The request built below has the words 0800, 0001 and 0001, which sum to 0802, so the result is
// F7FD.
uint16_t Checksum(const uint8_t* data, size_t size)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < size; i += 2)
        sum += static_cast<uint32_t>(data[i] << 8 | data[i + 1]);
    if (size % 2)
        sum += static_cast<uint32_t>(data[size - 1] << 8);
    // Carries out of the low 16 bits are added back in, repeated because that addition can carry
    // again.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

// One echo; the round trip in milliseconds, or -1. An unprivileged ICMP
// datagram socket where the system allows it, else a raw one.
int EchoOnce(const in_addr& target)
{
    bool raw = false;
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) {
        fd = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        raw = true;
    }
    if (fd < 0)
        return -1;
    uint8_t packet[16] = {};
    packet[0] = ICMP_ECHO;
    packet[5] = 1;  // identifier (the kernel replaces it on datagram sockets)
    packet[7] = 1;  // sequence
    // Computed while the checksum bytes are still zero, as the sum covers them too.
    const uint16_t sum = Checksum(packet, sizeof packet);
    packet[2] = static_cast<uint8_t>(sum >> 8);
    packet[3] = static_cast<uint8_t>(sum);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = target;
    const auto sent = std::chrono::steady_clock::now();
    if (sendto(fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0) {
        close(fd);
        return -1;
    }
    int result = -1;
    // A raw socket also delivers other ICMP traffic, so packets that do not match are skipped
    // while time remains.
    for (;;) {
        // Each pass waits only for what is left of the second since sending; unrelated packets
        // cannot extend the limit.
        const int waited = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::steady_clock::now() - sent)
                                                .count());
        if (waited >= kAnswerTimeoutMs)
            break;
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, kAnswerTimeoutMs - waited) <= 0)
            break;
        uint8_t answer[128];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t got = recvfrom(fd, answer, sizeof answer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (got <= 0)
            break;
        size_t offset = 0;
        // The low four bits of the first byte give the IP header length in 32-bit words: 5 means
        // 20 bytes.
        if (raw)
            offset = static_cast<size_t>(answer[0] & 0x0F) * 4;  // the IP header comes along
        if (from.sin_addr.s_addr == target.s_addr && static_cast<size_t>(got) > offset &&
            answer[offset] == ICMP_ECHOREPLY) {
            result = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - sent)
                                          .count());
            break;
        }
    }
    close(fd);
    return result;
}

}  // namespace

PingController::PingController() : shared_(std::make_shared<Shared>()) {}

PingController::~PingController() { StopWorking(); }

bool PingController::Start()
{
    if (Working() || !BeginWorking())
        return false;
    std::shared_ptr<Shared> shared = shared_;
    const bool launched = Launch([shared] {
        std::unique_lock<std::mutex> lock(shared->mutex);
        for (;;) {
            // The condition also covers a request or stop that arrived while an echo was under way
            // and nobody was waiting.
            shared->wake.wait(lock, [&] { return shared->stop || !shared->pending.empty(); });
            if (shared->stop)
                return;
            const std::string address = std::move(shared->pending);
            // A moved-from string has no defined content; clearing it keeps the same address from
            // being pinged again.
            shared->pending.clear();
            // Released for the echo, which can take a second, so that Ping and a stop do not block
            // meanwhile.
            lock.unlock();
            in_addr target{};
            inet_pton(AF_INET, address.c_str(), &target);
            const int roundTrip = EchoOnce(target);
            shared->lastRoundTripMs = roundTrip;
            if (roundTrip >= 0)
                ZRLOG(1, "PingController::Ping") << address << " answered in " << roundTrip << " ms";
            else
                ZRLOG(1, "PingController::Ping") << address << " did not answer";
            lock.lock();
        }
    });
    // Launch refuses when a stop came after BeginWorking, so the running mark is taken back.
    if (!launched)
        EndWorking();
    return launched;
}

void PingController::Ping(const std::string& address)
{
    in_addr parsed{};
    if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) {
        ZRLOG(2, "PingController::Ping") << "not an IPv4 address: " << address;
        return;
    }
    // After a stop, Start refuses for good, and the request is dropped here without a log line.
    if (!Working() && !Start())
        return;
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->pending = address;
    shared_->wake.notify_all();
}

// Holds the outcome of the latest finished echo, so an unanswered one sets it back to -1.
int PingController::LastRoundTripMs() const { return shared_->lastRoundTripMs; }

void PingController::OnStopWorking()
{
    // Setting the flag under the mutex keeps the wake-up from falling between the worker's test
    // and its sleep. A worker in the middle of an echo sees the flag only when that echo is done,
    // and a request still pending is then discarded.
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stop = true;
    shared_->wake.notify_all();
}

}  // namespace ZRUtils
