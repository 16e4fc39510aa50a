/*
 * Plays the dongle's side of the HID link over a socket pair. A port from MakePort calls Connect,
 * which hands one end to the transport and starts Serve on the other. Serve passes each report to
 * Take, which answers polls at once and gathers packet reports until the packet is whole;
 * ProcessPacketLocked then sets the reply that InputReportLocked puts into this and later answers.
 * The test's thread and the device thread share all of this under lock_, and the object must
 * outlive its ports, which hold a reference to it.
 */
#include "zrktwinclient/dongle/tests/FakeDongle.h"

#include "zrktwinclient/dongle/DongleHid.h"

#include <algorithm>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

uint32_t LE32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

bool HasMagic(const uint8_t* report)
{
    // Reads up to byte 7, so the caller checks the report size first.
    return report[4] == 0x8A && report[5] == 0x82 && report[6] == 0x7A && report[7] == 0xA5;
}

}  // namespace

class FakeDongle::Port : public zr::os::FdHidPort {
public:
    explicit Port(FakeDongle& dongle) : dongle_(dongle) {}

protected:
    int OpenDescriptor(OpenResult& result) override { return dongle_.Connect(result); }

private:
    FakeDongle& dongle_;
};

FakeDongle::FakeDongle() = default;

FakeDongle::~FakeDongle()
{
    // The device thread uses this object's members, and destroying a joinable std::thread ends the
    // process, so it is joined here.
    std::lock_guard<std::mutex> guard(lock_);
    CloseConnectionLocked();
}

std::unique_ptr<zr::os::HidPort> FakeDongle::MakePort() { return std::make_unique<Port>(*this); }

void FakeDongle::SetPlugged(bool plugged)
{
    std::lock_guard<std::mutex> guard(lock_);
    // Set before closing: CloseConnectionLocked gives up the lock while it joins, and a Connect in
    // that gap must already find nothing.
    plugged_ = plugged;
    if (!plugged)
        CloseConnectionLocked();
}

int FakeDongle::Opens() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return opens_;
}

int FakeDongle::Connect(zr::os::HidPort::OpenResult& result)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (!plugged_) {
        result = zr::os::HidPort::OpenResult::NotFound;
        return -1;
    }
    // One device thread at a time: thread_ must not be joinable when a new thread is assigned to
    // it below.
    CloseConnectionLocked();
    int pair[2];
    // SOCK_SEQPACKET keeps message boundaries, so one write arrives as one report with its exact
    // size.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        result = zr::os::HidPort::OpenResult::NoAccess;
        return -1;
    }
    ++opens_;
    deviceFd_ = pair[1];
    stop_ = std::make_shared<std::atomic<bool>>(false);
    // The thread gets its descriptor and stop flag by value and so never reads deviceFd_ or stop_,
    // which change with the connection.
    thread_ = std::thread(&FakeDongle::Serve, this, pair[1], stop_);
    result = zr::os::HidPort::OpenResult::Opened;
    // The caller owns this end; the fake closes only pair[1].
    return pair[0];
}

// Call with lock_ held; it is released during the join and held again on return, so state checked
// before the call may have changed.
void FakeDongle::CloseConnectionLocked()
{
    if (!thread_.joinable())
        return;
    stop_->store(true);
    // The device thread takes the lock for every report: let it finish.
    lock_.unlock();
    // Serve may sit in poll for up to 20 ms before it sees the flag. Joining before the close
    // keeps the descriptor number from being reused while the thread still polls it.
    thread_.join();
    lock_.lock();
    ::close(deviceFd_);
    deviceFd_ = -1;
}

void FakeDongle::Serve(int fd, std::shared_ptr<std::atomic<bool>> stop)
{
    // Larger than an output report, so that an oversized one shows up with a wrong size instead of
    // being cut to a valid one.
    std::vector<uint8_t> buffer(8192);
    while (!stop->load()) {
        pollfd entry{fd, POLLIN, 0};
        if (poll(&entry, 1, 20) <= 0)
            continue;
        if (entry.revents & (POLLHUP | POLLERR))
            break;
        const ssize_t n = recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            break;
        bool hangUp = false;
        // Take holds the lock only while it works out the answer; waiting, receiving and sending
        // here are done without it.
        std::optional<std::vector<uint8_t>> answer = Take(buffer.data(), static_cast<size_t>(n), hangUp);
        if (hangUp) {
            // Unplugged in the middle: the transport's next write or read
            // finds the peer gone.
            shutdown(fd, SHUT_RDWR);
            break;
        }
        if (answer)
            send(fd, answer->data(), answer->size(), MSG_NOSIGNAL);
    }
}

std::optional<std::vector<uint8_t>> FakeDongle::Take(const uint8_t* report, size_t size, bool& hangUp)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (size != DongleHid::kOutputReportSize || report[0] != 1)
        return std::nullopt;
    if (incoming_) {
        // Until the packet is whole only continuation reports count; even a poll goes unanswered
        // and unrecorded.
        if (report[1] != 0xFF)
            return std::nullopt;
        ++incoming_->reports;
        // Cuts off the padding of the last report: a 3000-byte payload takes 2008 bytes from the
        // first report and 992 from the second.
        const size_t left = incomingLength_ - incoming_->payload.size();
        incoming_->payload.insert(incoming_->payload.end(), report + 2,
                                  report + 2 + std::min(left, DongleHid::kContinuationPartSize));
    } else if (HasMagic(report) && report[1] == 0 && report[2] == 0 && report[3] == 0) {
        // Bytes 1 to 3 hold a packet's report count, so zero there marks a poll. It is recorded
        // before the silent check, so unanswered polls show up in Polls too.
        polls_.push_back({report[8] != 0, report[9]});
        if (silent_)
            return std::nullopt;
        return InputReportLocked();
    } else if (HasMagic(report)) {
        Packet packet;
        packet.reports = 1;
        // The report count is big-endian, unlike the little-endian header fields: 00 01 02 means
        // 258 reports.
        incomingExpected_ = size_t(report[1]) << 16 | size_t(report[2]) << 8 | report[3];
        const uint32_t length = LE32(report + 8);
        packet.sequence = LE32(report + 12);
        packet.timeoutMs = LE32(report + 24);
        packet.type = LE32(report + 28);
        incomingLength_ = length;
        // The payload follows 8 leading bytes and the 32-byte header, which leaves 2048 - 40 =
        // 2008 bytes for it here.
        packet.payload.assign(report + 40, report + 40 + std::min<size_t>(length, DongleHid::kFirstPartSize));
        incoming_ = std::move(packet);
    } else {
        return std::nullopt;
    }
    // Tested before completeness, so a packet cut at its last report is not recorded either. Zero
    // means off; it fires once, and a shorter packet leaves it armed.
    if (unplugAt_ && incoming_->reports == unplugAt_) {
        unplugAt_ = 0;
        incoming_.reset();
        plugged_ = false;
        hangUp = true;
        return std::nullopt;
    }
    if (incoming_->reports < incomingExpected_)
        return std::nullopt;
    Packet done = std::move(*incoming_);
    incoming_.reset();
    ProcessPacketLocked(done);
    packets_.push_back(std::move(done));
    // A silent dongle still carries out and records the packet; only the answer is held back.
    if (silent_)
        return std::nullopt;
    return InputReportLocked();
}

void FakeDongle::ProcessPacketLocked(const Packet& packet)
{
    replyData_.clear();
    if (packet.type == DongleHid::kPacketReset) {
        replyStatus_ = 0;
        return;
    }
    const std::vector<uint8_t>& p = packet.payload;
    // File packets get status 1 as well, but leave the echo bytes of the last command in place.
    replyStatus_ = 1;
    if (packet.type == DongleHid::kPacketCommand && p.size() >= 16) {
        replyEcho_[0] = p[0];
        replyEcho_[1] = p[1];
        replyEcho_[2] = p[3];
        if (p[3] == DongleHid::kCommandSetStatus) {
            statusCodes_.push_back(p[5]);
        } else if (p[3] == DongleHid::kCommandReadFile) {
            const uint32_t offset = LE32(&p[4]);
            const std::string path(reinterpret_cast<const char*>(&p[16]));
            const auto file = files_.find(path);
            // A missing file or an offset at the end leaves the reply empty but otherwise
            // successful. A 10-byte file gives 7 bytes at offset 0, 3 at offset 7 and none at 10.
            if (file != files_.end() && offset < file->second.size()) {
                const size_t n = std::min<size_t>(DongleHid::kMaxReplyData, file->second.size() - offset);
                replyData_.assign(file->second.begin() + offset, file->second.begin() + offset + n);
            }
        }
    }
}

std::vector<uint8_t> FakeDongle::InputReportLocked()
{
    // Built with at least 64 bytes so that the fixed offsets below stay in range, then cut to the
    // scripted size at the end.
    std::vector<uint8_t> r(std::max<size_t>(reportSize_, 64), 0);
    r[0] = reportId_;
    r[1] = ack_;
    r[16] = flags_;
    r[17] = deviceState_;
    // Each report built uses up one event, whether it answers a poll or a packet or is sent
    // unasked.
    if (!buttonEvents_.empty()) {
        r[24] = buttonEvents_.front();
        buttonEvents_.pop_front();
    }
    for (int i = 0; i < 4; ++i)
        r[32 + i] = static_cast<uint8_t>(replyStatus_ >> (8 * i));
    r[47] = replyResult_;
    r[50] = 4;
    r[51] = 1;
    r[52] = replyEcho_[0];
    r[53] = replyEcho_[1];
    r[54] = echoCommand_ ? *echoCommand_ : replyEcho_[2];
    // The claimed length can be set apart from the data, to script a reply that claims more than
    // it carries.
    r[56] = replyLength_ ? *replyLength_ : static_cast<uint8_t>(replyData_.size());
    std::copy(replyData_.begin(), replyData_.end(), r.begin() + 57);
    r.resize(reportSize_);
    return r;
}

void FakeDongle::SetDeviceState(uint8_t state)
{
    std::lock_guard<std::mutex> guard(lock_);
    deviceState_ = state;
}

void FakeDongle::SetAck(uint8_t ack)
{
    std::lock_guard<std::mutex> guard(lock_);
    ack_ = ack;
}

void FakeDongle::SetFlags(uint8_t flags)
{
    std::lock_guard<std::mutex> guard(lock_);
    flags_ = flags;
}

void FakeDongle::SetReplyResult(uint8_t result)
{
    std::lock_guard<std::mutex> guard(lock_);
    replyResult_ = result;
}

void FakeDongle::SetEchoCommand(std::optional<uint8_t> echo)
{
    std::lock_guard<std::mutex> guard(lock_);
    echoCommand_ = echo;
}

void FakeDongle::SetReplyLength(std::optional<uint8_t> length)
{
    std::lock_guard<std::mutex> guard(lock_);
    replyLength_ = length;
}

void FakeDongle::SetReportShape(size_t size, uint8_t id)
{
    std::lock_guard<std::mutex> guard(lock_);
    reportSize_ = size;
    reportId_ = id;
}

void FakeDongle::SetSilent(bool silent)
{
    std::lock_guard<std::mutex> guard(lock_);
    silent_ = silent;
}

void FakeDongle::UnplugDuringPacket(size_t nthReport)
{
    std::lock_guard<std::mutex> guard(lock_);
    unplugAt_ = nthReport;
}

void FakeDongle::PushButtonEvents(const std::vector<uint8_t>& codes)
{
    std::lock_guard<std::mutex> guard(lock_);
    buttonEvents_.insert(buttonEvents_.end(), codes.begin(), codes.end());
}

void FakeDongle::SetFile(const std::string& path, const std::string& content)
{
    std::lock_guard<std::mutex> guard(lock_);
    files_[path] = content;
}

std::vector<FakeDongle::Packet> FakeDongle::Packets() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return packets_;
}

std::vector<FakeDongle::Poll> FakeDongle::Polls() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return polls_;
}

std::vector<int> FakeDongle::StatusCodes() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return statusCodes_;
}

std::vector<std::string> FakeDongle::FilePacketNames() const
{
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<std::string> names;
    for (const Packet& packet : packets_)
        if (packet.type == DongleHid::kPacketFile)
            names.emplace_back(reinterpret_cast<const char*>(packet.payload.data()),
                               strnlen(reinterpret_cast<const char*>(packet.payload.data()), packet.payload.size()));
    return names;
}

void FakeDongle::SendReportNow()
{
    std::lock_guard<std::mutex> guard(lock_);
    if (deviceFd_ < 0)
        return;
    const std::vector<uint8_t> report = InputReportLocked();
    send(deviceFd_, report.data(), report.size(), MSG_NOSIGNAL);
}
