#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shared/messages/MessageNumbers.h"

namespace SDK_Message {
class MessageHeader;
}

// The session's protocol on the link socket, shared by the client and the
// test receiver: which codec command carries what, and the codes inside.
// Every message is one length-delimited envelope.
//
//   link request      (1, 1)   ConnectRequestMessage: pinCode, deviceType =
//                              client type, clientVersion, deviceUuid,
//                              connectType = link type, deviceName; the
//                              envelope's headerWord carries the client
//                              subtype in its low 8 bits and the link flag
//                              in bit 8
//   link answer       (1, 101) ConnectResponseMessage: resultType (LinkAnswer),
//                              receiverName, receiverVersion = service
//                              version, controlMode = master, maxWindowCount,
//                              deviceUuid = receiver id, flavor; headerWord =
//                              protocol version
//   keep-alive        (1, 7) answered by (1, 8), both ways
//   goodbye           (1, 2) client, (1, 102) receiver
//   quit control      (1, 13); device rows' requests (1, 15)
//   receiver notices  (1, 105) full screen, (1, 106) display count, (1, 111)
//                     a text to show, (1, 112) control grant, (1, 114) device
//                     report, (1, 118) lock (master) mode, (1, 67) a command
//                     about the cast window: FlexibleMessage whose payload is
//                     {"command", "left", "top", "right", "bottom"}
//   stream            (6, 2) request: displayMode = mirror type, authorizeMode;
//                     (6, 102) answer: resultType (StreamAnswer), videoPort =
//                     the second TCP port the pictures go to, bitrate;
//                     (6, 1) stop, (6, 3) pause, (6, 10) resume, (6, 108)
//                     resume accepted, (6, 103) closed by the receiver (type:
//                     StreamClosed), (6, 6) touch back on/off both ways
//                     (from the receiver: whether touch back is offered),
//                     (6, 106) touch-back answer, (6, 7) stretch, (6, 9)
//                     slide show full screen, (6, 101) the receiver's bit
//                     rate, (6, 4) orientation changed; full screen on the
//                     receiver (1, 5)
//   reverse screen    (4, 1) request: the PC's screen size, headerWord = client
//                     subtype; (4, 101) answer: resultType 0 accepts, videoPort,
//                     the receiver's screen size; (4, 3) stop; (4, 103) ended
//   reverse control   (3, 1) requestType 1/0: mouse input follows or ends;
//                     (3, 21..28) CoordinateMessage (ReverseMouse); from the
//                     receiver (3, 1) switches its remote-control notice
//   files             (11, 105) offer from the receiver: fileName, fileSize,
//                     serverPort, source, state (FileState); (11, 101) answer,
//                     resultType 0 accepts, headerWord = source; the bytes
//                     then come raw over a TCP connection to serverPort
namespace SessionWire {

enum LinkAnswer : int32_t { kLinkAccepted = 0, kLinkRefused = 1, kLinkLimitReached = 2 };
enum FileState : int32_t { kFileOffered = 0, kFileCancelled = 2 };
enum ReverseMouse : int8_t {
    kLeftDown = 21,
    kLeftUp = 22,
    kDoubleClick = 23,
    kRightDown = 24,
    kRightUp = 25,
    kMove = 26,
    kWheel = 27,
    kLeave = 28,
};

constexpr int32_t kSubTypeMask = 0xFF;
constexpr int32_t kLinkFlagBit = 0x100;

std::shared_ptr<SDK_Message::MessageHeader> HeaderOnly(int8_t type, int8_t number);

}  // namespace SessionWire

namespace StreamWire {

enum Command : int8_t {
    kStop = MessageNumbers::Stream::kStop,
    kPause = MessageNumbers::Stream::kPause,
    kResume = MessageNumbers::Stream::kResume,
};
enum Authorize : int32_t { kAuthorizeNormal = 0, kAuthorizeMaster = 1, kAuthorizeOccupy = 2 };
enum StreamAnswer : int32_t { kAnswerAccepted = 0, kAnswerRefused = 1, kAnswerNoSeat = 2, kAnswerWaitMaster = 3 };
// Other reasons are StreamPlayDecodeError codes (1 not decodable, 2 taken over).
enum StreamClosed : int32_t { kClosedNormally = 0 };

std::shared_ptr<SDK_Message::MessageHeader> StartRequest(int mirrorType, int authorizeMode);
std::shared_ptr<SDK_Message::MessageHeader> Command(int8_t command);
std::shared_ptr<SDK_Message::MessageHeader> TouchBack(bool on);
std::shared_ptr<SDK_Message::MessageHeader> Ratio(bool fill);
std::shared_ptr<SDK_Message::MessageHeader> SlideShow(bool on);
std::shared_ptr<SDK_Message::MessageHeader> FullScreen(bool on);

}  // namespace StreamWire
