#pragma once

#include <cstdint>

// The (type, number) pairs on the session link, by name. The type is the
// message family (SDK_Session, SDK_Control, ... in the headers beside this
// one); the number the message within it. From 101 on, a number is the
// receiver's answer or notice.
namespace MessageNumbers {

namespace Session {
constexpr int8_t kType = 1;
constexpr int8_t kLinkRequest = 1;
constexpr int8_t kGoodbye = 2;
constexpr int8_t kFullScreen = 5;
constexpr int8_t kKeepAlive = 7;
constexpr int8_t kKeepAliveAnswer = 8;
constexpr int8_t kQuitControl = 13;
constexpr int8_t kDeviceRequest = 15;
constexpr int8_t kWindowCommand = 67;
constexpr int8_t kLinkAnswer = 101;
constexpr int8_t kReceiverGoodbye = 102;
constexpr int8_t kReceiverFullScreen = 105;
constexpr int8_t kDisplayCount = 106;
constexpr int8_t kScreenLock = 110;
constexpr int8_t kNoticeText = 111;
constexpr int8_t kControlGrant = 112;
constexpr int8_t kDeviceReport = 114;
constexpr int8_t kMouseState = 117;
constexpr int8_t kLockMode = 118;
}  // namespace Session

// Reverse control; its mouse numbers (21..28) are SessionWire::ReverseMouse.
namespace Control {
constexpr int8_t kType = 3;
constexpr int8_t kRequest = 1;
constexpr int8_t kTouch = 31;
}  // namespace Control

// The reverse screen.
namespace Desktop {
constexpr int8_t kType = 4;
constexpr int8_t kRequest = 1;
constexpr int8_t kStop = 3;
constexpr int8_t kAnswer = 101;
constexpr int8_t kEnded = 103;
}  // namespace Desktop

namespace Stream {
constexpr int8_t kType = 6;
constexpr int8_t kStop = 1;
constexpr int8_t kStartRequest = 2;
constexpr int8_t kPause = 3;
constexpr int8_t kOrientation = 4;
constexpr int8_t kTouchBack = 6;
constexpr int8_t kRatio = 7;
constexpr int8_t kSlideShow = 9;
constexpr int8_t kResume = 10;
constexpr int8_t kBitRate = 101;
constexpr int8_t kStartAnswer = 102;
constexpr int8_t kClosed = 103;
constexpr int8_t kTouchBackAnswer = 106;
constexpr int8_t kResumeAccepted = 108;
constexpr int8_t kPreviewDisplayMode = 111;
}  // namespace Stream

namespace DocFile {
constexpr int8_t kType = 11;
constexpr int8_t kAnswer = 101;
constexpr int8_t kOffer = 105;
}  // namespace DocFile

}  // namespace MessageNumbers
