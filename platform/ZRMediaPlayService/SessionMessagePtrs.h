#pragma once

#include <memory>

// Session messages that cross threads by shared pointer. The classes
// themselves are the codec's (shared/messages/).
namespace SDK_Session {
class ControlGrantMessage;
class DeviceReportMessage;
class DeviceRequestMessage;
}  // namespace SDK_Session

using ControlGrantMsgPtr = std::shared_ptr<SDK_Session::ControlGrantMessage>;
using DeviceReportMsgPtr = std::shared_ptr<SDK_Session::DeviceReportMessage>;
using DeviceRequestMsgPtr = std::shared_ptr<SDK_Session::DeviceRequestMessage>;
