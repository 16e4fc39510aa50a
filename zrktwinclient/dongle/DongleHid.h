#pragma once

#include "platform/os/hid/HidPort.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The dongle's HID link: 2048-byte output reports, 64-byte input reports,
// packets with a 32-byte header spread over reports, and the status poll,
// command and file-packet exchanges built on them. One state record for
// the process and no lock of its own: the Dongle object calls it with its
// lock held. It never throws and never logs (but for a refused reply);
// the last error code is in status byte 2.
namespace DongleHid {

constexpr uint16_t kProductId = 0x0F1B;
constexpr int kInterfaceNumber = 1;
constexpr size_t kInputReportSize = 64;
constexpr size_t kOutputReportSize = 2048;
constexpr size_t kFirstPartSize = 2008;
constexpr size_t kContinuationPartSize = 2046;
constexpr size_t kMaxPayload = 0x1FFFE0;
constexpr size_t kMaxFileData = 0x1FD800;
constexpr size_t kMaxReplyData = 7;

// Packet types.
constexpr uint32_t kPacketReset = 3;
constexpr uint32_t kPacketCommand = 4;
constexpr uint32_t kPacketFile = 6;

// Command codes.
constexpr uint8_t kCommandSetStatus = 0x82;
constexpr uint8_t kCommandReadFile = 0x09;

// Error codes in status byte 2.
enum Error : uint8_t {
    kErrorNoSuccess = 0x00,
    kErrorBadArguments = 0x06,
    kErrorReadAfterWrite = 0x82,
    kErrorNoEcho = 0x88,
    kErrorPollNotAcknowledged = 0xF2,
    kErrorPollNoReport = 0xF3,
    kErrorIo = 0xF4,
    kErrorReadyPollFailed = 0xF5,
    kErrorResultNotOne = 0xF9,
    kErrorNotReady = 0xFA,
    kErrorTimeout = 0xFB,
    kErrorOutOfMemory = 0xFC,
    kErrorNoReport = 0xFD,
    kErrorGone = 0xFE,
    kErrorBadReport = 0xFF,
};

// Offsets in the input report.
enum InputOffset : size_t {
    kInReportId = 0,
    kInAck = 1,
    kInError = 2,
    kInFlags = 16,
    kInDeviceState = 17,
    kInButtonEvent = 24,
    kInReplyStatus = 32,
    kInReplyResult = 47,
    kInReplyKind = 50,
    kInReplySuccess = 51,
    kInEcho0 = 52,
    kInEcho1 = 53,
    kInEchoCommand = 54,
    kInReplyLength = 56,
    kInReplyData = 57,
};

// --- The byte forms (pure; the exchanges below use them) ---

// Reports a payload of `length` bytes needs.
size_t ReportCount(size_t length);
// Writes the packet's reports into `out` (ReportCount(length) × 2048
// bytes, zeroed first) and returns their number.
size_t BuildPacket(uint8_t* out, const uint8_t* payload, size_t length, uint32_t type, uint32_t sequence,
                   uint32_t timeoutMs);
// The 2048-byte status poll report.
void BuildPollReport(uint8_t* out, bool cancel, uint8_t counter);
// Command blocks.
std::vector<uint8_t> SetStatusBlock(uint8_t code);
std::vector<uint8_t> ReadFileBlock(const std::string& path, uint32_t offset);
// File packets.
std::vector<uint8_t> SendFileHeader(const std::string& path, uint32_t fileSize);
std::vector<uint8_t> FileDataPacket(const uint8_t* data, size_t length);
std::vector<uint8_t> FileDonePacket(const std::string& path, uint32_t fileSize, uint32_t sum);

// --- The port and the state ---

// Replaces the port (tests: a fake dongle); null brings back the hidraw
// port of the vendor-id setting. Forgets the state record.
void SetPort(std::unique_ptr<zr::os::HidPort> port);

// The last input report (64 bytes) and its byte 2, the last error.
const uint8_t* Status();
uint8_t LastError();
// Button events gathered from input reports; taken and cleared.
uint32_t TakeEventWord();
// The sequence number the next packet carries.
uint32_t NextSequence();

bool FindDevice();
bool Open();
bool IsOpen();
// -1 gone, 0 closed, else status byte 17.
int DeviceState();

// --- The exchanges ---

bool ReadReport();
// The `count` reports in the packet buffer.
bool WriteReports(size_t count);
bool PollStatus(bool cancel);
bool WaitReady(uint32_t type, int timeoutMs);
// 0 sent, 7 write failed, -1 bad arguments or device gone, else
// (device state × 256 + error) × 256 + 255.
int SendPacket(const uint8_t* payload, size_t length, uint32_t type, int timeoutMs);
bool SendCommand(const uint8_t* block, size_t length);
bool SendFilePacket(const uint8_t* payload, size_t length, int timeoutMs);
bool SetStatusCode(uint8_t code);
// The reply data (0 to 7 bytes); nothing when the command failed, the
// reply does not echo it, or it claims more data than a report carries.
std::optional<std::vector<uint8_t>> ReadFilePart(const std::string& path, uint32_t offset);

}  // namespace DongleHid
