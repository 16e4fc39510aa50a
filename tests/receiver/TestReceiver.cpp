/*
 * Plays the receiving end of a cast session over TCP, answering as its script says and keeping a
 * log that tests can wait on. AcceptLoop hands each new connection to a ServeLink thread, which
 * cuts the byte stream into messages, logs them and passes them to Handle; replies and pushed
 * messages leave through Send or PushRaw. Pictures, touches, the reverse screen and files travel
 * over one-shot ports from OpenDataPort. The lock order is a link's sendMutex first, then mutex_,
 * since sending writes to the log while it holds the former. Stop wakes the threads through
 * wakeFd_ and joins them.
 */
#include "tests/receiver/TestReceiver.h"

#include "YFProtocol/YFProtocol.h"
#include "platform/ZRMediaPlayService/SessionWire.h"
#include "platform/ZRTools/ParsePinCode.h"
#include "platform/ZRUtils/ZRPinCodeGenerateService.h"
#include "shared/DataBuffer.h"
#include "shared/messages/AVStreamMessages.h"
#include "shared/messages/DesktopMessages.h"
#include "shared/messages/DocFileMessages.h"
#include "shared/messages/SessionMessages.h"
#include "tests/support/MakeMessage.h"
#include "tests/support/SendAll.h"
#include "shared/messages/MessageNumbers.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <json/reader.h>
#include <json/writer.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

namespace {

// Indexed by script_.portIndex, so the order matters: index 2 listens on 2067. Code feeds the same
// index to the code generators.
constexpr uint16_t kPortTable[] = {7385, 29736, 2067, 39458};
// How long a port from OpenDataPort waits for its one connection before it is closed.
constexpr int kDataAcceptTimeoutMs = 15000;

using MessagePtr = std::shared_ptr<SDK_Message::MessageHeader>;

int64_t WallMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// One session connection, shared by its ServeLink thread and whoever sends on it. ServeLink alone
// closes the descriptor; the others call Close, which only shuts the connection down, so the
// number cannot be reused while that thread still reads from it.
struct TestReceiver::Link {
    int fd = -1;
    std::mutex sendMutex;
    bool closed = false;  // guarded by sendMutex

    // Takes sendMutex, so it waits for a message being written to finish and does not cut it in
    // half. The first call decides between a plain end and a reset; later ones do nothing.
    void Close(bool reset)
    {
        std::lock_guard<std::mutex> lock(sendMutex);
        if (closed)
            return;
        closed = true;
        if (reset) {
            // Linger switched on with zero seconds makes the later close in ServeLink drop the
            // connection with a reset instead of an orderly end.
            linger hard{1, 0};
            setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        }
        shutdown(fd, SHUT_RDWR);
    }
};

TestReceiver::TestReceiver(Script script) : script_(std::move(script)) {}

TestReceiver::~TestReceiver() { Stop(); }

bool TestReceiver::Start()
{
    // Keeps the index inside kPortTable, which has four entries.
    if (script_.portIndex < 0 || script_.portIndex > 3)
        return false;
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(kPortTable[script_.portIndex]);
    if (inet_pton(AF_INET, script_.address.c_str(), &address.sin_addr) != 1 ||
        bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listenFd_, 8) != 0) {
        std::cerr << "test receiver: cannot listen on " << script_.address << ":" << kPortTable[script_.portIndex]
                  << ": " << std::strerror(errno) << "\n";
        close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    port_ = kPortTable[script_.portIndex];
    // Has to exist before the accept thread starts, because that thread and its helpers poll it.
    wakeFd_ = eventfd(0, EFD_CLOEXEC);
    acceptThread_ = std::thread(&TestReceiver::AcceptLoop, this);
    Json::Value values;
    values["address"] = script_.address;
    values["port"] = port_;
    LogEvent("listening", values);
    return true;
}

// The order matters: end the link, wake the pollers, join the accept thread so that no new link
// threads appear, join the helpers, and only then close the descriptors they were polling. A
// second call returns at once.
void TestReceiver::Stop()
{
    std::shared_ptr<Link> link;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_)
            return;
        stopping_ = true;
        // Copied out because Close takes sendMutex, which must not be taken while mutex_ is held.
        link = link_;
    }
    if (link)
        link->Close(false);
    if (wakeFd_ >= 0) {
        // Nobody reads this value back, so the descriptor stays readable and a single write wakes
        // every thread that polls it, now or later.
        const uint64_t one = 1;
        if (write(wakeFd_, &one, sizeof one) < 0)
            std::cerr << "test receiver: wake failed\n";
    }
    if (acceptThread_.joinable())
        acceptThread_.join();
    // Swapped out and joined without the lock, since the helpers need mutex_ themselves to log and
    // to ask Stopping. With the accept thread gone and OpenDataPort refusing once stopping_ is
    // set, nothing is added after the swap.
    std::vector<std::thread> helpers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        helpers.swap(helpers_);
    }
    for (std::thread& helper : helpers)
        helper.join();
    if (listenFd_ >= 0)
        close(listenFd_);
    if (wakeFd_ >= 0)
        close(wakeFd_);
    listenFd_ = wakeFd_ = -1;
}

uint16_t TestReceiver::Port() const { return port_; }

// Builds the code from the scripted address and port index, so it can be asked for before Start.
// The address goes in as inet_pton leaves it, in network byte order. Digits and hex come from the
// generator class, letters from GeneratePinCode.
std::string TestReceiver::Code(CodeForm form) const
{
    in_addr address{};
    inet_pton(AF_INET, script_.address.c_str(), &address);
    const uint32_t index = static_cast<uint32_t>(script_.portIndex);
    ZRPinCodeGenerateService generator;
    switch (form) {
    case CodeForm::Digits: return generator.Generate(address.s_addr, index, ZRPinCodeGenerateService::DigitCode);
    case CodeForm::Hex: return generator.Generate(address.s_addr, index, ZRPinCodeGenerateService::HexCode);
    case CodeForm::Letters: break;
    }
    return GeneratePinCode(address.s_addr, index);
}

std::string TestReceiver::PcAddressForRelativeCodes() const
{
    in_addr address{};
    inet_pton(AF_INET, script_.address.c_str(), &address);
    uint32_t host = ntohl(address.s_addr);
    // Keeps the first three bytes and swaps the last for 200, or for 201 when the receiver itself
    // ends in 200. A receiver ending in 57 gives 200, so the result is in the same /24 network but
    // never the receiver's own address.
    host = (host & 0xFFFFFF00u) | ((host & 0xFFu) == 200 ? 201 : 200);
    address.s_addr = htonl(host);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

void TestReceiver::AcceptLoop()
{
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        // An interrupted poll leaves both revents at 0, so it passes this test and the next and
        // simply polls again.
        if (fds[1].revents)
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int fd = accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        auto link = std::make_shared<Link>();
        link->fd = fd;
        // The newest connection takes over as the current link and ends any silence left from the
        // one before. The old link is closed after the lock is released, to keep the lock order;
        // its own thread then notices and cleans up.
        std::shared_ptr<Link> previous;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            previous = link_;
            link_ = link;
            silent_ = false;
            ++linksAccepted_;
        }
        if (previous)
            previous->Close(false);
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
        Json::Value values;
        values["peer"] = text;
        LogEvent("connected", values);
        std::lock_guard<std::mutex> lock(mutex_);
        helpers_.emplace_back(&TestReceiver::ServeLink, this, link);
    }
}

// Runs on its own thread for the life of one connection, and ends on a wake from Stop, on a closed
// or failed socket, or on bytes that cannot be framed.
void TestReceiver::ServeLink(std::shared_ptr<Link> link)
{
    std::vector<char> pending;
    char chunk[16384];
    for (;;) {
        pollfd fds[2] = {{link->fd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        if (fds[1].revents)
            break;
        const ssize_t got = recv(link->fd, chunk, sizeof chunk, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        // A read may hold several messages or part of one. After one and a half messages, the
        // first is handled and the half stays at the front of pending until the next read
        // completes it.
        pending.insert(pending.end(), chunk, chunk + got);
        size_t consumed = 0;
        bool broken = false;
        YFProtocol::MessageList messages =
            YFProtocol::DeserializeAvailable(pending.data(), pending.size(), consumed, &broken);
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(consumed));
        // Logged before Handle, so a message shows in the log even when the receiver is silent or
        // has no answer for it.
        for (const MessagePtr& message : messages) {
            LogMessage("in", *message, message->rawPayload);
            Handle(link, message);
        }
        // Checked after the loop, so the messages that came whole before the broken bytes are
        // still handled.
        if (broken) {
            LogEvent("framing lost");
            break;
        }
    }
    // Marks the link closed under sendMutex before the descriptor goes away; otherwise a sender on
    // another thread could write to a number the system has already given to something else.
    link->Close(false);
    close(link->fd);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A newer connection may have replaced this one already, and then link_ must stay as it
        // is.
        if (link_ == link)
            link_.reset();
    }
    LogEvent("disconnected");
}

// Runs on the link's thread, so requests are answered in the order they came. A message that
// matches no branch gets no answer.
void TestReceiver::Handle(const std::shared_ptr<Link>& link, const MessagePtr& message)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (silent_)
            return;
    }
    const int type = message->cmdType;
    const int number = message->cmdNum;
    if (type == MessageNumbers::Session::kType && number == MessageNumbers::Session::kLinkRequest) {
        if (script_.resetOnLinkRequest) {
            LogEvent("reset");
            link->Close(true);
            return;
        }
        if (!script_.answerLink) {
            GoSilent();
            return;
        }
        auto answer = MakeMessage<SDK_Session::ConnectResponseMessage>(MessageNumbers::Session::kType, MessageNumbers::Session::kLinkAnswer);
        answer->headerWord = script_.protocolVersion;
        answer->resultType = script_.linkResult;
        answer->receiverName = script_.receiverName;
        answer->receiverVersion = script_.serviceVersion;
        answer->controlMode = script_.controlMode;
        {
            // SetMaxWindows may change the limit from a test's thread while this link is being
            // answered.
            std::lock_guard<std::mutex> lock(mutex_);
            answer->maxWindowCount = script_.maxWindows;
        }
        answer->deviceUuid = script_.receiverId;
        answer->flavor = script_.flavor;
        Send(link, answer);
        // The scripted notices follow the answer, in their listed order, and are left out when the
        // link is refused.
        if (script_.linkResult == SessionWire::kLinkAccepted) {
            for (const MessagePtr& notice : script_.noticesAfterLink)
                Send(link, notice);
        }
        return;
    }
    if (type == MessageNumbers::Session::kType && number == MessageNumbers::Session::kKeepAlive) {
        if (script_.answerKeepAlive)
            Send(link, SessionWire::HeaderOnly(MessageNumbers::Session::kType, MessageNumbers::Session::kKeepAliveAnswer));
        return;
    }
    if (type == MessageNumbers::Session::kType && number == MessageNumbers::Session::kGoodbye) {
        link->Close(false);
        return;
    }
    if (type == MessageNumbers::Stream::kType && number == MessageNumbers::Stream::kStartRequest) {
        auto answer = MakeMessage<SDK_AVStream::MediaPortMessage>(MessageNumbers::Stream::kType, MessageNumbers::Stream::kStartAnswer);
        answer->resultType = script_.streamResult;
        if (script_.streamResult == StreamWire::kAnswerAccepted) {
            // A scripted port of 0 or more is announced as it stands and nothing is opened for it.
            // Otherwise the port is already listening when the answer leaves, so the peer can
            // connect as soon as it reads the number.
            answer->videoPort = script_.streamPort >= 0 ? script_.streamPort : OpenDataPort([this](int connection) {
                LogEvent("pictures started");
                media_.ServePictures(connection, [this] { return Stopping(); });
                Json::Value values;
                if (auto pictures = media_.Pictures())
                    values["frames"] = static_cast<Json::UInt64>(pictures->FrameCount());
                LogEvent("pictures ended", values);
            });
        }
        Send(link, answer);
        return;
    }
    if (type == MessageNumbers::Stream::kType && number == MessageNumbers::Stream::kResume) {
        Send(link, SessionWire::HeaderOnly(MessageNumbers::Stream::kType, MessageNumbers::Stream::kResumeAccepted));
        return;
    }
    if (type == MessageNumbers::Stream::kType && number == MessageNumbers::Stream::kTouchBack) {
        auto touch = std::dynamic_pointer_cast<SDK_AVStream::TouchRequestMessage>(message);
        // Only a request that switches touch back on gets an answer and a port; switching it off
        // is merely logged.
        if (touch && touch->toggle) {
            auto answer = MakeMessage<SDK_AVStream::TouchbackPortMessage>(MessageNumbers::Stream::kType, MessageNumbers::Stream::kTouchBackAnswer);
            answer->udpServerPort = script_.touchBackPort >= 0 ? script_.touchBackPort : OpenDataPort([this](int connection) {
                LogEvent("touch back started");
                media_.ServeTouchBack(connection, [this] { return Stopping(); });
            });
            Send(link, answer);
        }
        return;
    }
    if (type == MessageNumbers::Desktop::kType && number == MessageNumbers::Desktop::kRequest) {
        auto answer = MakeMessage<SDK_Desktop::RDResponseMessage>(MessageNumbers::Desktop::kType, MessageNumbers::Desktop::kAnswer);
        answer->resultType = script_.reverseResult;
        answer->videoPort = script_.reversePort >= 0 ? script_.reversePort : OpenDataPort([this](int connection) {
            LogEvent("reverse screen started");
            media_.ServeReverseScreen(connection, script_.reverseWidth, script_.reverseHeight,
                                      script_.reverseFramesPerSecond, script_.corruptReverseScreen,
                                      [this] { return Stopping(); });
            LogEvent("reverse screen ended");
        });
        answer->screenWidth = script_.reverseWidth;
        answer->screenHeight = script_.reverseHeight;
        Send(link, answer);
        return;
    }
    if (type == MessageNumbers::Desktop::kType && number == MessageNumbers::Desktop::kStop) {
        Send(link, SessionWire::HeaderOnly(MessageNumbers::Desktop::kType, MessageNumbers::Desktop::kEnded));
        return;
    }
}

// Returns false, with nothing logged, when there is no link, the link is closed or the message
// cannot be serialized. Push relies on this when no peer is connected.
bool TestReceiver::Send(const std::shared_ptr<Link>& link, const MessagePtr& message)
{
    std::shared_ptr<DataBuffer> buffer = YFProtocol::Serialize(message, true);
    if (!buffer || !link)
        return false;
    // The payload as it travels, for the log.
    auto copy = std::make_shared<DataBuffer>(buffer->size);
    std::memcpy(copy->data, buffer->data, static_cast<size_t>(buffer->size));
    const YFProtocol::MessageList decoded = YFProtocol::Deserialize(copy, true);
    // Held over both the log line and the write, so messages from different threads do not mix on
    // the wire and the log keeps the order in which they were sent.
    std::lock_guard<std::mutex> lock(link->sendMutex);
    if (link->closed)
        return false;
    LogMessage("out", *message, decoded.empty() ? std::string() : decoded.front()->rawPayload);
    return SendAll(link->fd, buffer->data, static_cast<size_t>(buffer->size));
}

bool TestReceiver::Push(const MessagePtr& message) { return Send(CurrentLink(), message); }

bool TestReceiver::PushBitRate(int bitRate)
{
    // (6, 111) carries "bitrate" among its keys; the same envelope with
    // the command number 101 is what a receiver's own encoder sends.
    auto carrier = MakeMessage<SDK_AVStream::PreviewDisplayModeMessage>(MessageNumbers::Stream::kType, MessageNumbers::Stream::kPreviewDisplayMode);
    carrier->bitrate = bitRate;
    std::shared_ptr<DataBuffer> buffer = YFProtocol::Serialize(carrier, true);
    if (!buffer)
        return false;
    std::string bytes(buffer->data, static_cast<size_t>(buffer->size));
    // The byte pair that carries the command number in the serialized message. The first match is
    // taken, and without one the method gives up and sends nothing.
    const std::string number = {'\x18', static_cast<char>(111)};
    const size_t at = bytes.find(number);
    if (at == std::string::npos)
        return false;
    // 111 becomes 101 by changing one byte for one byte, so the length of the message stays the
    // same.
    bytes[at + 1] = static_cast<char>(101);
    Json::Value values;
    values["bitrate"] = bitRate;
    LogEvent("bit rate out", values);
    return PushRaw(bytes);
}

// Sends the bytes without framing or checks, so a test can also put malformed data on the wire. It
// keeps to the same lock as Send and cannot land in the middle of a message.
bool TestReceiver::PushRaw(const std::string& bytes)
{
    std::shared_ptr<Link> link = CurrentLink();
    if (!link)
        return false;
    std::lock_guard<std::mutex> lock(link->sendMutex);
    if (link->closed)
        return false;
    Json::Value values;
    values["size"] = static_cast<Json::UInt64>(bytes.size());
    LogEvent("raw out", values);
    return SendAll(link->fd, bytes.data(), bytes.size());
}

// The connection stays open and incoming messages are still logged, but Handle drops them until
// the next connection is accepted. Push and PushRaw still send.
void TestReceiver::GoSilent()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set in a scope of its own because LogEvent takes mutex_ too, and a std::mutex cannot be
        // locked twice by one thread.
        silent_ = true;
    }
    LogEvent("silent");
}

void TestReceiver::Reset()
{
    if (std::shared_ptr<Link> link = CurrentLink()) {
        LogEvent("reset");
        link->Close(true);
    }
}

// The goodbye is written before the link is shut down, since Send refuses a closed link.
void TestReceiver::CloseSession()
{
    if (std::shared_ptr<Link> link = CurrentLink()) {
        Send(link, SessionWire::HeaderOnly(MessageNumbers::Session::kType, MessageNumbers::Session::kReceiverGoodbye));
        link->Close(false);
    }
}

// Serves the content on a port of its own. The helper thread holds a copy of the bytes, so the
// caller's string may go away after the call. False when no port could be opened or no link
// stands.
bool TestReceiver::OfferFile(const std::string& name, const std::string& bytes, int source)
{
    auto offer = MakeMessage<SDK_DocFile::DLFileTransferMessage>(MessageNumbers::DocFile::kType, MessageNumbers::DocFile::kOffer);
    offer->fileName = name;
    offer->fileSize = static_cast<int64_t>(bytes.size());
    offer->source = source;
    offer->state = SessionWire::kFileOffered;
    offer->serverPort = OpenDataPort([this, bytes](int connection) {
        SendAll(connection, bytes.data(), bytes.size());
        LogEvent("file served");
    });
    return offer->serverPort > 0 && Push(offer);
}

// Uses the same command as the offer; the state is what turns it into a cancellation, and name and
// source should repeat those of the offer.
bool TestReceiver::CancelFileOffer(const std::string& name, int source)
{
    auto cancel = MakeMessage<SDK_DocFile::DLFileTransferMessage>(MessageNumbers::DocFile::kType, MessageNumbers::DocFile::kOffer);
    cancel->fileName = name;
    cancel->source = source;
    cancel->state = SessionWire::kFileCancelled;
    return Push(cancel);
}

bool TestReceiver::GrantDevices(const std::vector<SDK_Session::DeviceInfo>& devices)
{
    auto grant = MakeMessage<SDK_Session::ControlGrantMessage>(MessageNumbers::Session::kType, MessageNumbers::Session::kControlGrant);
    grant->granted = true;
    grant->devices.assign(devices.begin(), devices.end());
    return Push(grant);
}

// The same message as GrantDevices with the flag off and no devices filled in.
bool TestReceiver::WithdrawGrant()
{
    auto grant = MakeMessage<SDK_Session::ControlGrantMessage>(MessageNumbers::Session::kType, MessageNumbers::Session::kControlGrant);
    grant->granted = false;
    return Push(grant);
}

bool TestReceiver::ReportDevice(const SDK_Session::DeviceInfo& device, bool connected)
{
    auto report = MakeMessage<SDK_Session::DeviceReportMessage>(MessageNumbers::Session::kType, MessageNumbers::Session::kDeviceReport);
    report->connected = connected;
    report->device = device;
    return Push(report);
}

// Applies from the next link answer on; a peer that is already linked is not told.
void TestReceiver::SetMaxWindows(int maximum)
{
    std::lock_guard<std::mutex> lock(mutex_);
    script_.maxWindows = maximum;
}

// Opens a port for a single connection and returns its number, or -1 on failure or once Stop has
// begun. A helper thread accepts, runs serve and closes both sockets, so serve must not close the
// connection itself.
int TestReceiver::OpenDataPort(std::function<void(int connection)> serve)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, script_.address.c_str(), &address.sin_addr);
    socklen_t length = sizeof address;
    // The port is bound as 0, so the system picks a free one, and getsockname reads back which it
    // was.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 1) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    const int port = ntohs(address.sin_port);
    std::lock_guard<std::mutex> lock(mutex_);
    // Tested under the lock that also guards helpers_, so a helper is either seen by Stop and
    // joined or never started.
    if (stopping_) {
        close(fd);
        return -1;
    }
    helpers_.emplace_back([this, fd, serve = std::move(serve)] {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        // A timeout or a wake from Stop skips the accept. Once serve runs, wakeFd_ is no longer
        // watched here, which is why the long-running media calls get a Stopping callback.
        if (poll(fds, 2, kDataAcceptTimeoutMs) > 0 && (fds[0].revents & POLLIN)) {
            const int connection = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                serve(connection);
                close(connection);
            }
        }
        close(fd);
    });
    return port;
}

bool TestReceiver::Stopping() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return stopping_;
}

std::shared_ptr<TestReceiver::Link> TestReceiver::CurrentLink() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return link_;
}

void TestReceiver::LogMessage(const char* direction, const SDK_Message::MessageHeader& message,
                              const std::string& payload)
{
    Json::Value line;
    line["direction"] = direction;
    line["cmdType"] = message.cmdType;
    line["cmdNum"] = message.cmdNum;
    line["headerWord"] = message.headerWord;
    Json::Value body;
    Json::Reader reader;
    // A payload that parses as JSON is stored as a value, so tests can look up its fields;
    // anything else is kept as plain text.
    if (!payload.empty() && reader.parse(payload, body))
        line["payload"] = body;
    else
        line["payload"] = payload;
    AppendLog(line);
}

void TestReceiver::LogEvent(const std::string& event, const Json::Value& values)
{
    Json::Value line;
    line["event"] = event;
    if (!values.isNull())
        line["values"] = values;
    AppendLog(line);
}

// Takes mutex_, so no caller may hold it. Waiters are woken after the line is in log_, where their
// match can find it.
void TestReceiver::AppendLog(Json::Value line)
{
    // Read before the lock is taken, so lines from two threads may stand in log_ with their times
    // slightly out of order.
    line["time"] = static_cast<Json::Int64>(WallMs());
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    const std::string text = Json::writeString(builder, line);
    std::lock_guard<std::mutex> lock(mutex_);
    if (!script_.logFile.empty()) {
        // Opened and closed for each line, so the file is up to date even if the process dies
        // later.
        std::ofstream file(script_.logFile, std::ios::app);
        file << text << "\n";
    }
    if (script_.echoLog)
        std::cout << text << std::endl;
    log_.push_back(std::move(line));
    logged_.notify_all();
}

std::vector<Json::Value> TestReceiver::Log() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

// Searches the whole log from its start, so a line written before the call counts and the earliest
// match is returned; a null value means the timeout passed. The match runs with mutex_ held and
// must not call back into methods that lock it, such as Log.
Json::Value TestReceiver::WaitFor(const std::function<bool(const Json::Value&)>& match,
                                  std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    Json::Value found;
    logged_.wait_for(lock, timeout, [&] {
        for (const Json::Value& line : log_) {
            if (match(line)) {
                found = line;
                return true;
            }
        }
        return false;
    });
    return found;
}

Json::Value TestReceiver::WaitForReceived(int cmdType, int cmdNum, std::chrono::milliseconds timeout)
{
    return WaitFor(
        [&](const Json::Value& line) {
            // Event lines have no direction, which reads as an empty string here, so they drop out
            // before the numbers are compared.
            return line["direction"].asString() == "in" && line["cmdType"].asInt() == cmdType &&
                   line["cmdNum"].asInt() == cmdNum;
        },
        timeout);
}

int TestReceiver::LinksAccepted() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return linksAccepted_;
}
