#pragma once

#include <netinet/in.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <json/value.h>

#include "tests/receiver/ReceiverMedia.h"

#include "shared/messages/SessionMessages.h"

namespace SDK_Message {
class MessageHeader;
}

// Plays the receiving side of a session for tests and by hand: generates
// its connection code, listens on a port of the port table, answers the
// link as scripted, pushes notices, goes silent or resets on demand, and
// logs every message it sends and receives as one JSON line.
//
// One link at a time is served; a new one replaces the old. All methods
// are safe from any thread.
class TestReceiver {
public:
    enum class CodeForm { Digits, Hex, Letters };

    struct Script {
        std::string address = "127.0.0.1";
        int portIndex = 0;            // into the port table (7385, 29736, 2067, 39458)
        int linkResult = 0;           // 0 accept, 1 refuse, 2 connection limit
        int protocolVersion = 13;
        std::string receiverName = "Test receiver";
        std::string serviceVersion = "3.1.0";
        std::string receiverId = "test-receiver";
        std::string flavor = "standard";
        int controlMode = 0;          // master mode when not 0
        int maxWindows = 4;
        bool answerLink = true;       // false: stay silent after the link request
        bool resetOnLinkRequest = false;
        bool answerKeepAlive = true;
        int streamResult = 0;         // answer to a stream request
        int streamPort = -1;          // -1: a port of its own that decodes the pictures
        int reverseResult = 0;
        int reversePort = -1;         // -1: a port of its own serving a synthetic screen
        int reverseWidth = 1920;
        int reverseHeight = 1080;
        int reverseFramesPerSecond = 30;   // 1 to 240
        bool corruptReverseScreen = false;  // bad headers and video among the frames
        int touchBackPort = -1;       // -1: a port of its own that sends SendTouch's touches
        // Sent once the link was accepted, in this order.
        std::vector<std::shared_ptr<SDK_Message::MessageHeader>> noticesAfterLink;
        std::string logFile;          // JSON lines also go here when set
        bool echoLog = false;         // and to standard output
    };

    explicit TestReceiver(Script script);
    ~TestReceiver();

    // Listens; false when the port cannot be bound.
    bool Start();
    void Stop();

    uint16_t Port() const;
    std::string Code(CodeForm form) const;
    // The own address of a PC that decodes the relative forms: this
    // receiver's with another host part.
    std::string PcAddressForRelativeCodes() const;

    // Sends a message to the linked client; false when none is linked.
    bool Push(const std::shared_ptr<SDK_Message::MessageHeader>& message);
    // The receiver's bit rate (6, 101) with its "bitrate" key, which the
    // codec never writes for that command (it sends it header-only).
    bool PushBitRate(int bitRate);
    // Sends raw bytes, for malformed input.
    bool PushRaw(const std::string& bytes);
    // Stops answering anything, keep-alive included.
    void GoSilent();
    // Ends the link with a reset (RST).
    void Reset();
    // Says goodbye (1, 102) and closes the link.
    void CloseSession();
    // Offers a file (11, 105) and serves its bytes when accepted.
    bool OfferFile(const std::string& name, const std::string& bytes, int source);
    // Takes an offer back (11, 105 in the cancelled state).
    bool CancelFileOffer(const std::string& name, int source);
    // Grants this PC control with a list of devices (1, 112), or takes
    // the grant back.
    bool GrantDevices(const std::vector<SDK_Session::DeviceInfo>& devices);
    bool WithdrawGrant();
    // One device connected or left (1, 114).
    bool ReportDevice(const SDK_Session::DeviceInfo& device, bool connected);
    // The most windows the receiver shows at once, told in the next link
    // answers.
    void SetMaxWindows(int maximum);

    // Every logged line so far, parsed.
    std::vector<Json::Value> Log() const;
    // Waits until a logged line satisfies `match`; the first such line,
    // or a null value after `timeout`.
    Json::Value WaitFor(const std::function<bool(const Json::Value&)>& match, std::chrono::milliseconds timeout);
    // Waits for a received message (cmdType, cmdNum).
    Json::Value WaitForReceived(int cmdType, int cmdNum, std::chrono::milliseconds timeout);
    int LinksAccepted() const;

    // The pictures received, the reverse screen served, touches to send.
    ReceiverMedia& Media() { return media_; }

private:
    struct Link;

    void AcceptLoop();
    void ServeLink(std::shared_ptr<Link> link);
    void Handle(const std::shared_ptr<Link>& link, const std::shared_ptr<SDK_Message::MessageHeader>& message);
    bool Send(const std::shared_ptr<Link>& link, const std::shared_ptr<SDK_Message::MessageHeader>& message);
    void LogMessage(const char* direction, const SDK_Message::MessageHeader& message, const std::string& payload);
    void LogEvent(const std::string& event, const Json::Value& values = Json::Value());
    void AppendLog(Json::Value line);
    std::shared_ptr<Link> CurrentLink() const;
    bool Stopping() const;
    int OpenDataPort(std::function<void(int connection)> serve);

    Script script_;
    ReceiverMedia media_;
    int listenFd_ = -1;
    int wakeFd_ = -1;
    uint16_t port_ = 0;
    std::thread acceptThread_;
    std::vector<std::thread> helpers_;

    mutable std::mutex mutex_;
    std::condition_variable logged_;
    std::vector<Json::Value> log_;
    std::shared_ptr<Link> link_;
    bool silent_ = false;
    bool stopping_ = false;
    int linksAccepted_ = 0;
};
