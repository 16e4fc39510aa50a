#pragma once

#include "platform/os/hid/HidPort.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A dongle on the far end of a SOCK_SEQPACKET socket pair: the transport's
// real descriptor code writes reports to it and reads its input reports.
// Its device thread answers every poll with the current input report,
// takes packets (commands, file packets, resets), answers each with an
// acknowledgement and keeps the reply for the polls that follow. Knobs
// script faults; records tell what arrived.
class FakeDongle {
public:
    struct Packet {
        uint32_t type = 0;
        uint32_t sequence = 0;
        uint32_t timeoutMs = 0;
        size_t reports = 0;
        std::vector<uint8_t> payload;
    };
    struct Poll {
        bool cancel = false;
        uint8_t counter = 0;
    };

    FakeDongle();
    ~FakeDongle();

    // A port whose Open connects to this dongle while it is plugged in.
    std::unique_ptr<zr::os::HidPort> MakePort();
    // Unplugging closes the live connection; opens then find nothing.
    void SetPlugged(bool plugged);
    int Opens() const;

    // The device's side of the input report.
    void SetDeviceState(uint8_t state);
    void SetAck(uint8_t ack);
    void SetFlags(uint8_t flags);
    void SetReplyResult(uint8_t result);
    void SetEchoCommand(std::optional<uint8_t> echo);
    void SetReplyLength(std::optional<uint8_t> length);
    // Size and report id of every input report from now on.
    void SetReportShape(size_t size, uint8_t id);
    // No answer at all.
    void SetSilent(bool silent);
    // Acts as unplugged once the n-th report of the next multi-report
    // packet arrived.
    void UnplugDuringPacket(size_t nthReport);
    // The next polls carry these button event codes, one per poll.
    void PushButtonEvents(const std::vector<uint8_t>& codes);
    void SetFile(const std::string& path, const std::string& content);
    // Sends one input report unasked, as an interrupt report.
    void SendReportNow();

    std::vector<Packet> Packets() const;
    std::vector<Poll> Polls() const;
    std::vector<int> StatusCodes() const;
    // The payloads of file packets, as texts up to their first zero byte.
    std::vector<std::string> FilePacketNames() const;

private:
    class Port;
    struct Connection;

    int Connect(zr::os::HidPort::OpenResult& result);
    void CloseConnectionLocked();
    void Serve(int fd, std::shared_ptr<std::atomic<bool>> stop);
    // Handles one report from the transport; returns what to answer.
    std::optional<std::vector<uint8_t>> Take(const uint8_t* report, size_t size, bool& hangUp);
    std::vector<uint8_t> InputReportLocked();
    void ProcessPacketLocked(const Packet& packet);

    mutable std::mutex lock_;
    bool plugged_ = true;
    int opens_ = 0;
    int deviceFd_ = -1;
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> stop_;

    uint8_t deviceState_ = 6;
    uint8_t ack_ = 1;
    uint8_t flags_ = 1;
    uint8_t replyResult_ = 1;
    std::optional<uint8_t> echoCommand_;
    std::optional<uint8_t> replyLength_;
    size_t reportSize_ = 64;
    uint8_t reportId_ = 1;
    bool silent_ = false;
    size_t unplugAt_ = 0;
    std::deque<uint8_t> buttonEvents_;
    std::map<std::string, std::string> files_;

    // The reply of the last command or file packet.
    uint32_t replyStatus_ = 0;
    uint8_t replyEcho_[3] = {0, 0, 0};
    std::vector<uint8_t> replyData_;

    // The packet being received.
    std::optional<Packet> incoming_;
    size_t incomingExpected_ = 0;
    size_t incomingLength_ = 0;

    std::vector<Packet> packets_;
    std::vector<Poll> polls_;
    std::vector<int> statusCodes_;
};
