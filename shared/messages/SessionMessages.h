#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "shared/messages/MessageHeader.h"

// Session family (command types 0 and 1): setting up a session, the
// receiver's state notices, the control right and the connected devices.
namespace SDK_Session {

// One device connected to the receiver.
struct DeviceInfo {
    // One capability of a device.
    struct Function {
        int32_t type = 0;
        int32_t state = 0;
    };

    std::string identity;
    std::string name;
    int32_t type = 0;
    int32_t protoVersion = 0;
    std::string deviceVersion;
    std::list<Function> functions;
};

class ConnectRequestMessage : public SDK_Message::MessageHeader {
public:
    std::string deviceName;
    int32_t deviceType = 0;
    std::string pinCode;
    int32_t connectType = 0;
    std::string clientVersion;
    std::vector<int32_t> functions;
    std::string deviceUuid;
};

class ConnectResponseMessage : public SDK_Message::ResponseMessage {
public:
    int32_t receiverType = 0;
    std::string receiverName;
    std::string receiverVersion;
    int32_t controlMode = 0;
    int32_t maxWindowCount = 0;
    std::vector<int32_t> functions;
    std::string deviceUuid;
    std::string flavor;
};

class DisplayCountMessage : public SDK_Message::MessageHeader {
public:
    int32_t numOfWindows = 0;
};

class ScreenLockMessage : public SDK_Message::MessageHeader {
public:
    bool windowsLocked = false;  // travels as the integer 1 or 0
};

// Kept for copying and assignment; no command carries it.
class ModifyNameMessage : public SDK_Message::MessageHeader {
public:
    std::string name;
};

class UndefinedMessage : public SDK_Message::MessageHeader {
public:
    std::string message;
};

class ControlGrantMessage : public SDK_Message::MessageHeader {
public:
    bool granted = false;
    std::list<DeviceInfo> devices;
};

// One device connected or left; the device's keys stand at the top level
// of the payload beside "connected".
class DeviceReportMessage : public SDK_Message::MessageHeader {
public:
    bool connected = false;
    DeviceInfo device;
};

// A request about one device; the device's keys are the whole payload.
class DeviceRequestMessage : public SDK_Message::MessageHeader {
public:
    DeviceInfo device;
};

class FullScreenMessage : public SDK_Message::MessageHeader {
public:
    bool fullScreen = false;
};

class MouseStateMessage : public SDK_Message::MessageHeader {
public:
    bool isInsert = false;
};

class LockModeChangeMessage : public SDK_Message::MessageHeader {
public:
    bool lockMode = false;
};

// A free-form body the codec carries without looking into it.
class FlexibleMessage : public SDK_Message::MessageHeader {
public:
    std::string payload;
};

}  // namespace SDK_Session

using ControlGrantMsgPtr = std::shared_ptr<SDK_Session::ControlGrantMessage>;
using DeviceReportMsgPtr = std::shared_ptr<SDK_Session::DeviceReportMessage>;
using DeviceRequestMsgPtr = std::shared_ptr<SDK_Session::DeviceRequestMessage>;
