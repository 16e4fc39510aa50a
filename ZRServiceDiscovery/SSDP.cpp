/*
 * Searches for receivers over UDP multicast and keeps a listener informed of the list. Start
 * launches two threads: SearchService sends the request and ages records each cycle, and
 * SearchServiceBack reads datagrams into the same records_ table. Both pass list copies to Tell,
 * which drops stale or repeated ones. pause_ and stop_ steer both threads through WaitWhilePaused,
 * and each change that must release a waiter is followed by Wake.
 */
#include "ZRServiceDiscovery/SSDP.h"

#include "ZRServiceDiscovery/SSDPDatagram.h"
#include "platform/logging/Logger.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

uint16_t PortNumber(const std::string& text)
{
    // Text that is not a number gives 0, and so does anything outside 0 to 65535, such as "70000";
    // without the check the cast would wrap that to 4464.
    const long port = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<uint16_t>(port < 0 || port > 65535 ? 0 : port);
}

}  // namespace

SSDP::SSDP(const std::string& address, const std::string& port, const std::string& serviceType)
    : SSDP(address, port, serviceType, kSearchInterval)
{
}

SSDP::SSDP(const std::string& address, const std::string& port, const std::string& serviceType,
           std::chrono::milliseconds searchInterval)
    : serviceType_(serviceType), searchInterval_(searchInterval), records_(serviceType, pause_)
{
    stopEvent_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

    targetAddress_.sin_family = AF_INET;
    targetAddress_.sin_port = htons(PortNumber(port));
    if (inet_pton(AF_INET, address.c_str(), &targetAddress_.sin_addr) != 1) {
        ZRLOG(2, "SSDP::SSDP") << "Not an IPv4 address: " << address;
    }
    localAddress_.sin_family = AF_INET;
    localAddress_.sin_addr.s_addr = htonl(INADDR_ANY);
    // Bound to the same port it sends to, because notices sent to the group arrive on that port.
    localAddress_.sin_port = targetAddress_.sin_port;

    socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    // Without a socket the object still works as a shell: the search thread skips sending and the
    // receive thread just waits for the destructor.
    if (socket_ < 0) {
        ZRLOG(2, "SSDP::SSDP") << "Incalid socket";
        return;
    }
    // Must be set before bind to have an effect; it lets several sockets on this host share the
    // UDP port.
    const int on = 1;
    if (setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        ZRLOG(2, "SSDP::SSDP") << "Reuseaddr fail: " << errno;
    }
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&localAddress_), sizeof localAddress_) !=
        0) {
        ZRLOG(2, "SSDP::SSDP") << "Bind socket fail: " << errno;
    }
}

SSDP::~SSDP()
{
    // The flag goes up before any wake-up, so each woken thread finds it set. This must not run
    // inside a listener call, which is on one of the threads joined below.
    stop_ = true;
    Wake(searchPauseLock_, searchWake_);
    Wake(receivePauseLock_, receiveWake_);
    Wake(sleepLock_, sleepWake_);
    if (stopEvent_ >= 0) {
        const uint64_t one = 1;
        ssize_t written = write(stopEvent_, &one, sizeof one);
        (void)written;
    }
    // Both threads use the socket and the receive thread also polls the eventfd, so the
    // descriptors are closed only after the joins.
    if (searchThread_.joinable()) {
        searchThread_.join();
    }
    if (receiveThread_.joinable()) {
        receiveThread_.join();
    }
    if (socket_ >= 0) {
        close(socket_);
    }
    if (stopEvent_ >= 0) {
        close(stopEvent_);
    }
}

void SSDP::RegisterSSDPService(SSDPService* service)
{
    listener_ = service;
}

void SSDP::JoinMulticast(const std::string& group, const std::string& interfaceAddress)
{
    ip_mreq membership{};
    // inet_addr already returns network byte order, so neither address needs htonl.
    membership.imr_multiaddr.s_addr = inet_addr(group.c_str());
    membership.imr_interface.s_addr = inet_addr(interfaceAddress.c_str());
    if (setsockopt(socket_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
        ZRLOG(2, "SSDP::JoinMulticast") << "Add membership fail: " << errno;
    }
}

void SSDP::Start()
{
    if (searchThread_.joinable()) {
        ZRLOG(2, "SSDP::Start") << "Already started";
        return;
    }
    // Cleared before the threads exist; pause_ starts out true and they would otherwise wait until
    // Resume.
    pause_ = false;
    searchThread_ = std::thread(&SSDP::SearchService, this);
    receiveThread_ = std::thread(&SSDP::SearchServiceBack, this);
}

void SSDP::Pause()
{
    ZRLOG(1, "SSDP::Pause") << "Pause search message";
    // Set before the list is cleared, so a Tell that begins later sees the pause. The threads are
    // not interrupted: each one stops at its next WaitWhilePaused.
    pause_ = true;
    records_.Clear();
}

void SSDP::Resume()
{
    ZRLOG(1, "SSDP::Resume") << "Resume search message";
    pause_ = false;
    // Each thread waits on its own lock and condition, so both need waking.
    Wake(searchPauseLock_, searchWake_);
    Wake(receivePauseLock_, receiveWake_);
}

std::string SSDP::SearchRequest() const
{
    // The HOST line names the standard group whatever group is searched.
    return "M-SEARCH * HTTP/1.1\r\n"
           "HOST: 239.255.255.150:1990\r\n"
           "MAN: \"ssdp:discover\"\r\n"
           "ST: " +
           serviceType_ +
           "\r\n"
           "USER-AGENT: Windows\r\n"
           "\r\n";
}

void SSDP::SearchService()
{
    const std::string request = SearchRequest();
    while (WaitWhilePaused(searchPauseLock_, searchWake_)) {
        // The send is handed to the table as a callback; the result says whether the list changed
        // by ageing and has to be reported.
        const bool aged = records_.SearchCycle([&] {
            if (socket_ >= 0) {
                sendto(socket_, request.data(), request.size(), 0,
                       reinterpret_cast<const sockaddr*>(&targetAddress_), sizeof targetAddress_);
            }
        });
        if (aged) {
            Tell(records_.Snapshot());
        }
        std::unique_lock<std::mutex> lock(sleepLock_);
        // True only when stopping; a timeout returns false and starts the next cycle. Resume does
        // not signal this condition, so it cannot shorten the sleep.
        if (sleepWake_.wait_for(lock, searchInterval_, [this] { return stop_.load(); })) {
            break;
        }
    }
}

void SSDP::SearchServiceBack()
{
    while (WaitWhilePaused(receivePauseLock_, receiveWake_)) {
        if (socket_ < 0 || stopEvent_ < 0) {
            // Nothing can arrive: wait for the destructor instead of spinning.
            std::unique_lock<std::mutex> lock(sleepLock_);
            sleepWake_.wait(lock, [this] { return stop_.load(); });
            return;
        }
        // The poll has no timeout, so the eventfd is the destructor's only means of ending it.
        pollfd ready[2] = {{socket_, POLLIN, 0}, {stopEvent_, POLLIN, 0}};
        const int count = poll(ready, 2, -1);
        if (stop_) {
            return;
        }
        if (count < 0) {
            // An interrupted poll is retried at once. Other errors wait 100 ms first, so a lasting
            // failure does not spin or flood the log, yet the destructor can still cut the wait
            // short.
            if (errno != EINTR) {
                ZRLOG(2, "SSDP::SearchServiceBack") << "Poll fail: " << errno;
                std::unique_lock<std::mutex> lock(sleepLock_);
                sleepWake_.wait_for(lock, std::chrono::milliseconds(100),
                                    [this] { return stop_.load(); });
            }
            continue;
        }
        if (ready[0].revents != 0) {
            ReceiveDatagrams();
        }
    }
}

void SSDP::ReceiveDatagrams()
{
    // Everything already waiting is read before the listener is told, so a
    // burst of answers (all receivers answer the same search) costs one
    // listener call and one copy of the list, not one per answer.
    bool changed = false;
    // The limit keeps a steady stream from putting off the report forever. With 40 datagrams
    // waiting, 32 are read and reported, then poll returns immediately for the other 8.
    for (int i = 0; i < kDatagramsPerReport; ++i) {
        const Received received = ReceiveDatagram();
        if (received == Received::Nothing) {
            break;
        }
        changed = changed || received == Received::ListChanged;
    }
    if (changed) {
        Tell(records_.Snapshot());
    }
}

SSDP::Received SSDP::ReceiveDatagram()
{
    char buffer[SSDPDatagram::kMaxSize] = {};
    sockaddr_in source{};
    iovec part{buffer, sizeof buffer};
    msghdr message{};
    message.msg_name = &source;
    message.msg_namelen = sizeof source;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    // MSG_TRUNC makes the result the datagram's whole length, so a longer
    // one is recognised and dropped instead of read as its first 512 bytes.
    const ssize_t length = recvmsg(socket_, &message, MSG_TRUNC | MSG_DONTWAIT);
    if (length < 0) {
        // Only an empty queue ends the batch; another receive error counts as one datagram without
        // effect, and reading goes on.
        return errno == EAGAIN || errno == EWOULDBLOCK ? Received::Nothing
                                                       : Received::ListUnchanged;
    }
    // A 600-byte datagram returns length 600 although only 512 bytes were stored, so it is dropped
    // here.
    if ((message.msg_flags & MSG_TRUNC) != 0 ||
        static_cast<std::size_t>(length) > SSDPDatagram::kMaxSize) {
        ZRLOG(1, "SSDP::SearchServiceBack") << "Dropped a datagram of " << length << " bytes";
        return Received::ListUnchanged;
    }
    // The sender's IPv4 address goes along in network byte order, exactly as the socket delivered
    // it.
    return records_.HandleDatagram(buffer, static_cast<std::size_t>(length),
                                   source.sin_addr.s_addr)
               ? Received::ListChanged
               : Received::ListUnchanged;
}

bool SSDP::WaitWhilePaused(std::mutex& pauseLock, std::condition_variable& wake)
{
    std::unique_lock<std::mutex> lock(pauseLock);
    // Stopping also ends the wait, so a paused thread can be joined. The loops leave on the false
    // result.
    wake.wait(lock, [this] { return !pause_ || stop_; });
    return !stop_;
}

// Taking the lock once orders the flag change before a waiter's test of it.
void SSDP::Wake(std::mutex& lock, std::condition_variable& wake)
{
    { std::lock_guard<std::mutex> hold(lock); }
    // Notified after the lock is released, so a woken thread can take it without waiting for this
    // one.
    wake.notify_all();
}

void SSDP::Tell(SSDPRecordTable::Change change)
{
    // Held through the listener call, which keeps calls from the two threads one at a time. Pause
    // and Resume do not take it, so neither waits for the listener.
    std::lock_guard<std::mutex> lock(listenerCallLock_);
    // A copy overtaken by a newer change, or emptied by Pause since it was
    // taken, is not reported: the newer change reports itself, and after
    // Pause the user has cleared its own copy. Two threads may take the
    // same copy; it is reported once.
    if (pause_ || change.generation != records_.Generation() ||
        change.generation <= reportedGeneration_) {
        return;
    }
    // If both threads bring generation 7, the first stores 7 and the second is turned away because
    // 7 <= 7.
    reportedGeneration_ = change.generation;
    // The pointer is read once, so the null test and the call use the same listener even if it is
    // replaced in between.
    if (SSDPService* listener = listener_) {
        listener->UpdateSSDPServiceRecords(change.records);
    }
}
