/*
 * Answers multicast searches for one service type with a fixed unicast reply, from a background
 * thread. Start sets up a socket bound to the search group, a second one bound to the receiver's
 * own address for the replies, and a pipe, then starts Run. Run waits on the group socket and the
 * pipe together, and Stop writes to the pipe to end it. Stop also closes what a failed Start left
 * open, and the destructor calls it.
 */
#include "tests/receiver/SsdpResponder.h"

#include <json/value.h>
#include <json/writer.h>

#include <cstdio>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Wants the method at the very start and the whole ST line with its single space and closing line
// break, so a longer type that merely begins with ours does not match. Case matters.
bool SearchFor(const std::string& datagram, const std::string& serviceType)
{
    return datagram.rfind("M-SEARCH", 0) == 0 && datagram.find("ST: " + serviceType + "\r\n") != std::string::npos;
}

}  // namespace

SsdpResponder::SsdpResponder(Identity identity) : identity_(std::move(identity)) {}

SsdpResponder::~SsdpResponder() { Stop(); }

std::string SsdpResponder::Answer() const
{
    Json::Value body(Json::objectValue);
    body["pv"] = identity_.pv;
    body["dv"] = identity_.dv;
    body["ps"] = identity_.ps;
    Json::StreamWriterBuilder writer;
    // An empty indentation writes the JSON without line breaks, which keeps the body within its
    // one header line.
    writer["indentation"] = "";
    return "HTTP/1.1 200 OK\r\n"
           "CACHE-CONTROL: max-age=10\r\n"
           "LOCATION: " + identity_.address + ":" + std::to_string(identity_.port) + "\r\n"
           "ST: " + std::string(kServiceType) + "\r\n"
           "USN: " + identity_.id + "\r\n"
           "NAME: " + identity_.name + "\r\n"
           "BODY: " + Json::writeString(writer, body) + "\r\n\r\n";
}

bool SsdpResponder::Start()
{
    listener_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    sender_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (listener_ < 0 || sender_ < 0 || ::pipe(stopPipe_) != 0) {
        std::perror("ssdp responder: socket");
        return false;
    }
    const int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in group{};
    group.sin_family = AF_INET;
    group.sin_port = htons(kSearchPort);
    ::inet_pton(AF_INET, kGroup, &group.sin_addr);
    // Bound to the group, not to any address: unicast answers to the
    // searcher's port 1990 on this host then reach the searcher only.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&group), sizeof group) != 0) {
        std::perror("ssdp responder: bind");
        return false;
    }
    ip_mreq membership{};
    membership.imr_multiaddr = group.sin_addr;
    ::inet_pton(AF_INET, identity_.address.c_str(), &membership.imr_interface);
    if (::setsockopt(listener_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
        std::perror("ssdp responder: membership");
        return false;
    }
    // The port stays 0, so the system picks a free one; binding the address makes the answers come
    // from the one announced in LOCATION.
    sockaddr_in own{};
    own.sin_family = AF_INET;
    ::inet_pton(AF_INET, identity_.address.c_str(), &own.sin_addr);
    if (::bind(sender_, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0) {
        std::perror("ssdp responder: bind answer socket");
        return false;
    }
    thread_ = std::thread([this] { Run(); });
    return true;
}

// Joins before closing, so Run never polls a closed descriptor. The reset to -1 lets a second call
// do nothing.
void SsdpResponder::Stop()
{
    if (thread_.joinable()) {
        const char wake = 1;
        (void)::write(stopPipe_[1], &wake, 1);
        thread_.join();
    }
    for (int* fd : {&listener_, &sender_, &stopPipe_[0], &stopPipe_[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void SsdpResponder::Run()
{
    const std::string answer = Answer();
    for (;;) {
        pollfd waits[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0)
            continue;
        // Checked before the listener, so a pending search cannot hold up Stop.
        if (waits[1].revents)
            return;
        char buffer[2048];
        sockaddr_in searcher{};
        socklen_t length = sizeof searcher;
        const ssize_t n = ::recvfrom(listener_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&searcher), &length);
        if (n <= 0 || !SearchFor(std::string(buffer, static_cast<size_t>(n)), kServiceType))
            continue;
        ::sendto(sender_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&searcher), sizeof searcher);
        ++answered_;
    }
}
