/*
 * Plays the receiver's end of one link on loopback TCP, with freedom to send what a regular peer
 * would not. Start listens, AcceptLink takes the connection and answers the link request, and
 * after that the test's thread and the helper threads write to the same socket. Their writes all
 * pass through SendRaw, whose lock keeps envelopes whole. Stop raises a flag the helpers check,
 * shuts the link down to wake blocked sends, and joins them before the descriptors are closed.
 */
#include "tests/receiver/HostileReceiver.h"

#include "YFProtocol/YFProtocol.h"
#include "platform/ZRMediaPlayService/SessionWire.h"
#include "shared/DataBuffer.h"
#include "shared/messages/DocFileMessages.h"
#include "shared/messages/SessionMessages.h"
#include "tests/support/MakeMessage.h"
#include "tests/support/SendAll.h"
#include "shared/messages/MessageNumbers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Writes a protobuf varint: seven bits to a byte, lowest first, with the top bit set on each byte
// but the last. 300 becomes 0xAC 0x02.
void PutVarint(std::string& out, uint64_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<char>(0x80 | (value & 0x7f)));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

// A listening socket on 127.0.0.1 with an ephemeral port, or -1.
int ListenOnLoopback(uint16_t& port, int receiveBuffer)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Set before listen, because an accepted connection takes its buffer size from the listening
    // socket.
    if (receiveBuffer > 0)
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 was bound, so getsockname is what tells which port the system picked.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 1) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Gives -1 on a timeout as well as on a failure, so callers need only one check.
int AcceptWithin(int listenFd, std::chrono::milliseconds timeout)
{
    pollfd readable{listenFd, POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(timeout.count())) <= 0)
        return -1;
    return accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
}

}  // namespace

HostileReceiver::HostileReceiver() = default;

HostileReceiver::~HostileReceiver() { Stop(); }

bool HostileReceiver::Start(int receiveBuffer)
{
    listenFd_ = ListenOnLoopback(port_, receiveBuffer);
    return listenFd_ >= 0;
}

void HostileReceiver::Stop()
{
    stopping_ = true;
    // Not under the send lock: a flood may hold it in a blocked send,
    // which the shutdown ends.
    if (linkFd_ >= 0)
        shutdown(linkFd_, SHUT_RDWR);
    // The link descriptor stays open until the helpers have ended; closed earlier, its number
    // could be reused while one of them still sends to it.
    for (std::thread& helper : helpers_)
        helper.join();
    helpers_.clear();
    if (linkFd_ >= 0)
        close(linkFd_);
    if (listenFd_ >= 0)
        close(listenFd_);
    linkFd_ = listenFd_ = -1;
}

bool HostileReceiver::AcceptLink(std::chrono::milliseconds timeout)
{
    const int fd = AcceptWithin(listenFd_, timeout);
    if (fd < 0)
        return false;
    {
        std::lock_guard<std::mutex> lock(sendMutex_);
        linkFd_ = fd;
    }
    std::string pending;
    char chunk[4096];
    // Counted anew after the accept, so the whole call may take up to about twice the timeout.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd readable{fd, POLLIN, 0};
        if (poll(&readable, 1, 100) <= 0)
            continue;
        const ssize_t got = recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0)
            return false;
        pending.append(chunk, static_cast<size_t>(got));
        // TCP may cut a message anywhere. The decoder reports how many bytes it used, and an
        // unfinished tail stays in pending for the next read.
        size_t consumed = 0;
        for (const auto& message : YFProtocol::DeserializeAvailable(pending.data(), pending.size(), consumed)) {
            // Messages of other kinds that come before the link request are dropped unanswered.
            if (message->cmdType == MessageNumbers::Session::kType && message->cmdNum == MessageNumbers::Session::kLinkRequest) {
                auto answer = MakeMessage<SDK_Session::ConnectResponseMessage>(MessageNumbers::Session::kType, MessageNumbers::Session::kLinkAnswer);
                answer->headerWord = 13;
                answer->resultType = SessionWire::kLinkAccepted;
                answer->receiverName = "Hostile receiver";
                answer->receiverVersion = "3.1.0";
                answer->maxWindowCount = 4;
                return Send(answer);
            }
        }
        pending.erase(0, consumed);
    }
    return false;
}

bool HostileReceiver::Send(const std::shared_ptr<SDK_Message::MessageHeader>& message)
{
    std::shared_ptr<DataBuffer> buffer = YFProtocol::Serialize(message, true);
    return buffer && SendRaw(std::string(buffer->data, static_cast<size_t>(buffer->size)));
}

bool HostileReceiver::SendRaw(const std::string& bytes)
{
    // Held for the whole write, so a flood and a message from the test cannot mix their bytes
    // within an envelope.
    std::lock_guard<std::mutex> lock(sendMutex_);
    return linkFd_ >= 0 && SendAll(linkFd_, bytes.data(), bytes.size());
}

std::string HostileReceiver::Envelope(int cmdType, int cmdNum, const std::string& payload)
{
    // QuorvelMessage: cmdType = 2, cmdNum = 3 (varints), payload = 6 (text).
    std::string body;
    // A protobuf tag is the field number shifted left by three, plus the wire type: 2 << 3 is
    // 0x10, 3 << 3 is 0x18, and 6 << 3 with type 2 for length-delimited is 0x32.
    body.push_back(0x10);
    PutVarint(body, static_cast<uint64_t>(cmdType));
    body.push_back(0x18);
    PutVarint(body, static_cast<uint64_t>(cmdNum));
    if (!payload.empty()) {
        body.push_back(0x32);
        PutVarint(body, payload.size());
        body += payload;
    }
    std::string framed;
    // The length goes first and does not count itself. Envelope(1, 7, "") has the body 10 01 18 07
    // and is sent as 04 10 01 18 07.
    PutVarint(framed, body.size());
    return framed + body;
}

void HostileReceiver::FloodKeepAlives(size_t count)
{
    helpers_.emplace_back([this, count] {
        const std::string ping = Envelope(1, 7, std::string());
        std::string burst;
        // Many pings share one send: 256 envelopes of 5 bytes make 1280 bytes. The stop flag is
        // looked at between bursts.
        for (int i = 0; i < 256; ++i)
            burst += ping;
        for (size_t sent = 0; sent < count && !Stopping(); sent += 256) {
            if (!SendRaw(burst))
                return;
        }
    });
}

bool HostileReceiver::OfferTrickledFile(int64_t announcedSize, std::chrono::milliseconds interval, size_t bytes)
{
    uint16_t port = 0;
    // Listening before the offer goes out, so the client can connect as soon as it reads the port.
    const int dataFd = ListenOnLoopback(port, 0);
    if (dataFd < 0)
        return false;
    // The thread owns both descriptors: it closes the listening one after a single accept, and the
    // connection when the trickle ends.
    helpers_.emplace_back([this, dataFd, interval, bytes] {
        const int connection = AcceptWithin(dataFd, std::chrono::seconds(15));
        close(dataFd);
        if (connection < 0)
            return;
        for (size_t sent = 0; sent < bytes && !Stopping(); ++sent) {
            if (!SendAll(connection, "x", 1))
                break;
            std::this_thread::sleep_for(interval);
        }
        close(connection);
    });
    auto offer = MakeMessage<SDK_DocFile::DLFileTransferMessage>(MessageNumbers::DocFile::kType, MessageNumbers::DocFile::kOffer);
    offer->fileName = "large.png";
    offer->fileSize = announcedSize;
    offer->serverPort = port;
    offer->source = 101;
    offer->state = SessionWire::kFileOffered;
    return Send(offer);
}
