/*
 * Talks to the dongle in fixed-size HID reports: a packet is split into output reports, written in
 * order, and answered by one input report. A command passes through SendPacket, which waits for
 * readiness, builds and writes, and then WaitReply polls until the device has an outcome. The last
 * input report stays in one shared status array that later steps read their results from, along
 * with the error byte. Nothing here locks, so callers must make sure that calls do not overlap.
 */
#include "zrktwinclient/dongle/DongleHid.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <thread>

namespace DongleHid {

namespace {

using zr::os::HidPort;

constexpr uint8_t kMagic[4] = {0x8A, 0x82, 0x7A, 0xA5};
constexpr int kReadTimeoutMs = 3000;
constexpr int kWriteTimeoutMs = 1500;
constexpr int kReplyTimeoutMs = 3000;
constexpr int kResetTimeoutMs = 1000;
constexpr int kPacketTimeoutMs = 3000;
// Larger than a report, so a report of the wrong size shows as such.
constexpr size_t kReadBufferSize = 512;

// Holds everything kept between calls. A failed transfer and a vanished device both close the
// port; gone tells them apart.
struct State {
    std::unique_ptr<HidPort> port;
    bool gone = false;
    std::array<uint8_t, kInputReportSize> status{};
    uint32_t eventWord = 0;
    uint32_t sequence = 1;
    uint8_t pollCounter = 0;
    std::vector<uint8_t> packetBuffer;
    std::vector<uint8_t> pollBuffer;
};

State& S()
{
    static State state;
    return state;
}

HidPort& Port()
{
    State& s = S();
    // Created on first use, so a port given to SetPort earlier is used in its place.
    if (!s.port)
        s.port = std::make_unique<zr::os::HidrawPort>(ZRConfigSys::GetDongleVendorId(), kProductId, kInterfaceNumber);
    return *s.port;
}

void SetError(uint8_t code) { S().status[kInError] = code; }

void PutLE32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetLE32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

void PutCount(uint8_t* report, size_t count)
{
    // The count is big-endian in three bytes, unlike the little-endian fields elsewhere: 300 is
    // stored as 00 01 2C.
    report[1] = static_cast<uint8_t>(count >> 16);
    report[2] = static_cast<uint8_t>(count >> 8);
    report[3] = static_cast<uint8_t>(count);
}

// The device vanished under an I/O call: closed, and looked for anew next time.
bool Gone()
{
    Port().Close();
    S().gone = true;
    SetError(kErrorGone);
    return false;
}

bool Failed(uint8_t code)
{
    // Closing makes the next operation reopen the port through EnsureOpen. gone is left alone, as
    // the device may still be there.
    Port().Close();
    SetError(code);
    return false;
}

bool EnsureOpen()
{
    if (Port().IsOpen())
        return true;
    return Open();
}

// One 2048-byte output report; a device gone under it is FE, any other
// failure or a short write F4.
bool WriteOneReport(const uint8_t* report)
{
    size_t written = 0;
    switch (Port().Write(report, kOutputReportSize, kWriteTimeoutMs, written)) {
    case HidPort::IoResult::Ok:
        break;
    case HidPort::IoResult::Gone:
        return Gone();
    case HidPort::IoResult::Timeout:
    case HidPort::IoResult::Failed:
        return Failed(kErrorIo);
    }
    if (written == 0)
        return Gone();
    if (written != kOutputReportSize)
        return Failed(kErrorIo);
    return true;
}

int ElapsedMs(std::chrono::steady_clock::time_point since)
{
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count());
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Reads the status left by the last poll, so it means something only right after a successful one.
// A nonzero reply status means finished, not successful; callers still compare it with 1.
bool ReplyDone() { return (S().status[kInFlags] & 1) && GetLE32(&S().status[kInReplyStatus]) != 0; }

// Polls until the device has a reply; false on a failed poll or time-out.
bool WaitReply(int timeoutMs)
{
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (ElapsedMs(start) > timeoutMs) {
            // Tells the device to cancel. The error is set afterwards because the poll overwrites
            // the status array, error byte included.
            PollStatus(true);
            SetError(kErrorTimeout);
            return false;
        }
        if (!PollStatus(false))
            return false;
        if (ReplyDone())
            return true;
    }
}

// The packet and what follows a failed write of it.
bool SendWithReset(const uint8_t* payload, size_t length, uint32_t type)
{
    const int sent = SendPacket(payload, length, type, kPacketTimeoutMs);
    // A result of 7 means the write itself failed. If the device is still there it gets a reset
    // packet, whose own traffic replaces the error byte, so the first error is saved and put back.
    if (sent == 7 && LastError() != kErrorGone) {
        const uint8_t error = LastError();
        SendPacket(nullptr, 0, kPacketReset, kResetTimeoutMs);
        SetError(error);
        return false;
    }
    return sent == 0;
}

// Matches the reply to its command: the device repeats the leading 04 01 of the block and the
// command byte.
bool RepliesTo(uint8_t command)
{
    const auto& st = S().status;
    return st[kInReplySuccess] == 1 && st[kInReplyKind] == 4 && st[kInEcho0] == 0x04 && st[kInEcho1] == 0x01 &&
           st[kInEchoCommand] == command;
}

std::vector<uint8_t> PathPacket(const char* name, const std::string& path, uint32_t fileSize, uint32_t sum)
{
    // The extra byte stays zero and ends the path. The name must be exactly nine characters, as
    // nine are copied without a terminator.
    std::vector<uint8_t> packet(32 + path.size() + 1, 0);
    std::memcpy(packet.data(), name, 9);
    PutLE32(&packet[16], fileSize);
    PutLE32(&packet[20], sum);
    std::memcpy(&packet[32], path.data(), path.size());
    return packet;
}

}  // namespace

size_t ReportCount(size_t length)
{
    if (length <= kFirstPartSize)
        return 1;
    // Rounds up to whole continuation reports: one byte beyond the first part gives 2 reports, a
    // full continuation part beyond it still gives 2, and one byte more gives 3.
    return 1 + (length - kFirstPartSize + kContinuationPartSize - 1) / kContinuationPartSize;
}

size_t BuildPacket(uint8_t* out, const uint8_t* payload, size_t length, uint32_t type, uint32_t sequence,
                   uint32_t timeoutMs)
{
    const size_t count = ReportCount(length);
    // The caller must provide room for count reports. Clearing them first leaves zeros in unused
    // header bytes and after the payload's end.
    std::memset(out, 0, count * kOutputReportSize);
    out[0] = 1;
    PutCount(out, count);
    std::memcpy(out + 4, kMagic, 4);
    PutLE32(out + 8, static_cast<uint32_t>(length));
    PutLE32(out + 12, sequence);
    PutLE32(out + 24, timeoutMs);
    PutLE32(out + 28, type);
    std::memset(out + 32, 0xFF, 4);
    // The first report carries payload from byte 40, after the header. Later ones carry it from
    // byte 2 and are marked by FF in byte 1, where the first has its count.
    const size_t first = std::min(length, kFirstPartSize);
    std::memcpy(out + 40, payload, first);
    size_t done = first;
    for (size_t i = 1; i < count; ++i) {
        uint8_t* report = out + i * kOutputReportSize;
        report[0] = 1;
        report[1] = 0xFF;
        const size_t part = std::min(length - done, kContinuationPartSize);
        std::memcpy(report + 2, payload + done, part);
        done += part;
    }
    return count;
}

void BuildPollReport(uint8_t* out, bool cancel, uint8_t counter)
{
    std::memset(out, 0, kOutputReportSize);
    out[0] = 1;
    std::memcpy(out + 4, kMagic, 4);
    // A cancel is marked by 1 in byte 8 and leaves the counter byte at zero; an ordinary poll does
    // the opposite.
    out[8] = cancel ? 1 : 0;
    if (!cancel)
        out[9] = counter;
}

std::vector<uint8_t> SetStatusBlock(uint8_t code)
{
    std::vector<uint8_t> block(16, 0);
    block[0] = 0x04;
    block[1] = 0x01;
    block[2] = 0x03;
    block[3] = kCommandSetStatus;
    block[4] = 1;
    block[5] = code;
    return block;
}

std::vector<uint8_t> ReadFileBlock(const std::string& path, uint32_t offset)
{
    // The path starts at byte 16 and is followed by one zero byte, hence 17 more than its length.
    std::vector<uint8_t> block(path.size() + 17, 0);
    block[0] = 0x04;
    block[1] = 0x01;
    block[2] = 0x03;
    block[3] = kCommandReadFile;
    PutLE32(&block[4], offset);
    std::memcpy(&block[16], path.data(), path.size());
    return block;
}

std::vector<uint8_t> SendFileHeader(const std::string& path, uint32_t fileSize)
{
    return PathPacket("sendfile:", path, fileSize, 0);
}

std::vector<uint8_t> FileDataPacket(const uint8_t* data, size_t length)
{
    // Longer data is cut to the limit without notice, so a caller with more must split it.
    length = std::min(length, kMaxFileData);
    std::vector<uint8_t> packet(10 + length, 0);
    std::memcpy(packet.data(), "filedata:", 9);
    // With no data the packet is just 10 bytes long, and index 10 would lie past its end.
    if (length)
        std::memcpy(&packet[10], data, length);
    return packet;
}

std::vector<uint8_t> FileDonePacket(const std::string& path, uint32_t fileSize, uint32_t sum)
{
    return PathPacket("filedone:", path, fileSize, sum);
}

void SetPort(std::unique_ptr<zr::os::HidPort> port)
{
    // A new port starts with no trace of the old one: status, events, sequence and poll counter
    // begin afresh. The buffers can stay, since they are rewritten before use.
    State& s = S();
    s.port = std::move(port);
    s.gone = false;
    s.status.fill(0);
    s.eventWord = 0;
    s.sequence = 1;
    s.pollCounter = 0;
}

const uint8_t* Status() { return S().status.data(); }
uint8_t LastError() { return S().status[kInError]; }

uint32_t TakeEventWord()
{
    // Reading clears the word, so an event is handed out once.
    const uint32_t word = S().eventWord;
    S().eventWord = 0;
    return word;
}

uint32_t NextSequence() { return S().sequence; }

bool FindDevice()
{
    if (Port().IsOpen())
        return true;
    switch (Port().Open()) {
    case HidPort::OpenResult::Opened:
        S().gone = false;
        return true;
    case HidPort::OpenResult::NotFound:
        // Both failures record the same error, but only a missing device sets gone, so DeviceState
        // then gives -1 instead of the 0 of one that cannot be opened.
        S().gone = true;
        break;
    case HidPort::OpenResult::NoAccess:
        S().gone = false;
        break;
    }
    SetError(kErrorGone);
    return false;
}

bool Open() { return FindDevice(); }

bool IsOpen() { return Port().IsOpen(); }

int DeviceState()
{
    if (Port().IsOpen())
        return S().status[kInDeviceState];
    return S().gone ? -1 : 0;
}

bool ReadReport()
{
    State& s = S();
    // Cleared before anything can fail, so a failed read leaves no old reply behind, only the
    // error code set afterwards.
    s.status.fill(0);
    if (!EnsureOpen())
        return false;
    uint8_t buffer[kReadBufferSize];
    size_t got = 0;
    switch (Port().Read(buffer, sizeof buffer, kReadTimeoutMs, got)) {
    case HidPort::IoResult::Ok:
        break;
    case HidPort::IoResult::Timeout:
        return Failed(kErrorTimeout);
    case HidPort::IoResult::Gone:
        return Gone();
    case HidPort::IoResult::Failed:
        return Failed(kErrorIo);
    }
    if (got == 0)
        return Gone();
    if (got != kInputReportSize || buffer[kInReportId] != 1)
        return Failed(kErrorBadReport);
    std::memcpy(s.status.data(), buffer, kInputReportSize);
    // Event bits add up over several reads until TakeEventWord, except the lowest bit of each
    // group of four, which is dropped from the old word. A stored 9 followed by a report with 2
    // gives 8 | 2, which is A.
    s.eventWord = (s.eventWord & 0xEEEEEEEEu) | s.status[kInButtonEvent];
    return true;
}

bool WriteReports(size_t count)
{
    State& s = S();
    if (count < 1) {
        SetError(kErrorNoReport);
        return false;
    }
    if (!EnsureOpen())
        return false;
    PutCount(s.packetBuffer.data(), count);
    // hidraw returns from a write once the report is sent, so the reports
    // go one after the other.
    for (size_t i = 0; i < count; ++i) {
        if (!WriteOneReport(s.packetBuffer.data() + i * kOutputReportSize))
            return false;
    }
    if (!ReadReport()) {
        // A vanished device keeps its own code, because SendWithReset decides by it whether a
        // reset makes sense.
        if (LastError() != kErrorGone)
            SetError(kErrorReadAfterWrite);
        return false;
    }
    // The reports went out, but the device did not acknowledge them; the port stays open.
    if (s.status[kInAck] != 1) {
        SetError(kErrorBadReport);
        return false;
    }
    return true;
}

bool PollStatus(bool cancel)
{
    State& s = S();
    if (s.pollBuffer.empty())
        s.pollBuffer.resize(kOutputReportSize);
    // Only ordinary polls advance the counter, which wraps from 255 to 0.
    if (!cancel)
        ++s.pollCounter;
    BuildPollReport(s.pollBuffer.data(), cancel, s.pollCounter);
    if (!EnsureOpen())
        return false;
    if (!WriteOneReport(s.pollBuffer.data()))
        return false;
    if (!ReadReport()) {
        if (!s.gone)
            SetError(kErrorPollNoReport);
        return false;
    }
    if (s.status[kInAck] != 1) {
        SetError(kErrorPollNotAcknowledged);
        return false;
    }
    return true;
}

bool WaitReady(uint32_t type, int timeoutMs)
{
    // Reset and file packets need a device state above 1 as well as flag bit 0, commands need only
    // the bit, and other types accept any nonzero flags. With flags of 2 a command keeps waiting
    // while another type goes ahead.
    const bool needsState = type == kPacketReset || type == kPacketFile;
    const bool needsFlag = needsState || type == kPacketCommand;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // The limit is tested between polls, so one slow poll can carry the wait past timeoutMs.
        if (ElapsedMs(start) > timeoutMs) {
            PollStatus(true);
            SetError(kErrorTimeout);
            return false;
        }
        if (!PollStatus(false)) {
            if (!S().gone)
                SetError(kErrorReadyPollFailed);
            return false;
        }
        if (needsState && (!IsOpen() || S().status[kInDeviceState] <= 1)) {
            PollStatus(true);
            Sleep(10);
            SetError(kErrorNotReady);
            return false;
        }
        const uint8_t flags = S().status[kInFlags];
        if (flags == 0 || (needsFlag && !(flags & 1))) {
            Sleep(1);
            continue;
        }
        return true;
    }
}

int SendPacket(const uint8_t* payload, size_t length, uint32_t type, int timeoutMs)
{
    static const uint8_t kZero = 0;
    // A reset has no content of its own, but empty payloads are refused below, so it is sent with
    // a single zero byte.
    if (type == kPacketReset && !payload) {
        payload = &kZero;
        length = 1;
    }
    if (!payload || length == 0 || length > kMaxPayload) {
        SetError(kErrorBadArguments);
        return -1;
    }
    if (!WaitReady(type, timeoutMs)) {
        if (S().gone) {
            SetError(kErrorGone);
            return -1;
        }
        // Packs the device state and the error above a low byte of FF: state 2 with error 5 gives
        // 0x0205FF. That cannot be mistaken for 0, for success, or for 7, a failed write.
        return (DeviceState() * 256 + LastError()) * 256 + 255;
    }
    State& s = S();
    const size_t count = ReportCount(length);
    if (s.packetBuffer.size() < count * kOutputReportSize)
        s.packetBuffer.resize(count * kOutputReportSize);
    // Numbering restarts with the reset, which itself carries 1, so the next packet carries 2. The
    // number is used up even if the write fails.
    if (type == kPacketReset)
        s.sequence = 1;
    BuildPacket(s.packetBuffer.data(), payload, length, type, s.sequence++, static_cast<uint32_t>(timeoutMs));
    return WriteReports(count) ? 0 : 7;
}

bool SendCommand(const uint8_t* block, size_t length)
{
    if (!SendWithReset(block, length, kPacketCommand))
        return false;
    if (!WaitReply(kReplyTimeoutMs))
        return false;
    const auto& st = S().status;
    // Two separate conditions: the reply status must be 1, and then the result byte must be 1 too.
    // Only the second sets an error code here.
    if (GetLE32(&st[kInReplyStatus]) != 1)
        return false;
    if (st[kInReplyResult] != 1) {
        SetError(kErrorResultNotOne);
        return false;
    }
    return true;
}

bool SendFilePacket(const uint8_t* payload, size_t length, int timeoutMs)
{
    if (!SendWithReset(payload, length, kPacketFile))
        return false;
    if (!WaitReply(timeoutMs))
        return false;
    // File packets are judged by the reply status alone; the result byte that commands check is
    // not looked at.
    return GetLE32(&S().status[kInReplyStatus]) == 1;
}

bool SetStatusCode(uint8_t code)
{
    const std::vector<uint8_t> block = SetStatusBlock(code);
    if (!SendCommand(block.data(), block.size()))
        return false;
    const auto& st = S().status;
    // SendCommand has checked the general outcome; the success byte and the echo then show that
    // the reply belongs to this command.
    if (st[kInReplySuccess] != 1) {
        SetError(kErrorNoSuccess);
        return false;
    }
    if (!RepliesTo(kCommandSetStatus)) {
        SetError(kErrorNoEcho);
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> ReadFilePart(const std::string& path, uint32_t offset)
{
    const std::vector<uint8_t> block = ReadFileBlock(path, offset);
    if (!SendCommand(block.data(), block.size()) || !RepliesTo(kCommandReadFile))
        return std::nullopt;
    const auto& st = S().status;
    // The length comes from the device, so it is checked before it sets the range copied out of
    // the status array.
    const size_t length = st[kInReplyLength];
    if (length > kMaxReplyData) {
        ZRLOG(2, "DongleHid::ReadFilePart") << "reply claims " << length << " bytes, refused";
        SetError(kErrorBadReport);
        return std::nullopt;
    }
    // Returns a copy because the next poll overwrites the status. A length of 0 gives an empty
    // vector, distinct from the nullopt of a failure.
    return std::vector<uint8_t>(st.begin() + kInReplyData, st.begin() + kInReplyData + length);
}

}  // namespace DongleHid
