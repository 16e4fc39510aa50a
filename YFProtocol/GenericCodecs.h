#pragma once

#include "YFProtocol/ClassCodec.h"
#include "shared/messages/MessageHeader.h"

// The generic replies that several families answer with, and the field
// lists that classes of different families share: a class that reuses
// another's encoder is simply given the same list.
namespace yfprotocol {

inline constexpr FieldSpec<SDK_Message::ResponseMessage> kResponseFields[] = {
    {"resultType", &SDK_Message::ResponseMessage::resultType},
    {"failReason", &SDK_Message::ResponseMessage::failReason},
};
inline constexpr FieldSpec<SDK_Message::CloseResponseMessage> kCloseResponseFields[] = {
    {"type", &SDK_Message::CloseResponseMessage::type},
};
inline constexpr FieldSpec<SDK_Message::LcxServerResponseMessage> kLcxServerResponseFields[] = {
    {"lcxServerPort", &SDK_Message::LcxServerResponseMessage::lcxServerPort},
    {"lcxServerIp", &SDK_Message::LcxServerResponseMessage::lcxServerIp},
};

inline constexpr const ClassCodec* kResponse = CodecOf<SDK_Message::ResponseMessage, kResponseFields>;
inline constexpr const ClassCodec* kCloseResponse =
    CodecOf<SDK_Message::CloseResponseMessage, kCloseResponseFields>;
inline constexpr const ClassCodec* kLcxServerResponse =
    CodecOf<SDK_Message::LcxServerResponseMessage, kLcxServerResponseFields>;

// Two 32-bit members "screenWidth", "screenHeight": the display size of the
// stream family, the desktop request and the WebRTC renderer size.
template <class Message>
inline constexpr FieldSpec<Message> kScreenSizeFields[] = {
    {"screenWidth", &Message::screenWidth},
    {"screenHeight", &Message::screenHeight},
};

// "displayMode", "authorizeMode": the stream family's display mode and the
// WebRTC start request.
template <class Message>
inline constexpr FieldSpec<Message> kDisplayModeFields[] = {
    {"displayMode", &Message::displayMode},
    {"authorizeMode", &Message::authorizeMode},
};

}  // namespace yfprotocol
