/*
 * Builds outgoing messages for the link: each function creates the concrete message class, stamps
 * its family and number, fills in the fields and returns it as a pointer to the base. Nothing is
 * sent or checked here; values go in as given.
 */
#include "platform/ZRMediaPlayService/SessionWire.h"

#include "shared/messages/AVStreamMessages.h"
#include "shared/messages/SessionMessages.h"
#include "shared/messages/MessageNumbers.h"

namespace SessionWire {

// For messages that consist of their two numbers alone, so the base class is enough.
std::shared_ptr<SDK_Message::MessageHeader> HeaderOnly(int8_t type, int8_t number)
{
    auto message = std::make_shared<SDK_Message::MessageHeader>();
    message->cmdType = type;
    message->cmdNum = number;
    return message;
}

}  // namespace SessionWire

namespace StreamWire {

namespace {

// Fixes the family to the stream one, so it must not be used for messages of another family. It
// returns the concrete type, so callers can set fields before the pointer converts to the base.
template <typename Message>
std::shared_ptr<Message> Make(int8_t number)
{
    auto message = std::make_shared<Message>();
    message->cmdType = MessageNumbers::Stream::kType;
    message->cmdNum = number;
    return message;
}

}  // namespace

std::shared_ptr<SDK_Message::MessageHeader> StartRequest(int mirrorType, int authorizeMode)
{
    auto message = Make<SDK_AVStream::DisplayModeMessage>(MessageNumbers::Stream::kStartRequest);
    message->displayMode = mirrorType;
    message->authorizeMode = authorizeMode;
    return message;
}

// Shares its name with the enum in the header: inside this namespace plain Command means the
// function, and the type has to be written as enum Command.
std::shared_ptr<SDK_Message::MessageHeader> Command(int8_t command)
{
    return SessionWire::HeaderOnly(MessageNumbers::Stream::kType, command);
}

// The same number and class travel both ways; the dispatcher reads toggle from the receiver's
// copy.
std::shared_ptr<SDK_Message::MessageHeader> TouchBack(bool on)
{
    auto message = Make<SDK_AVStream::TouchRequestMessage>(MessageNumbers::Stream::kTouchBack);
    message->toggle = on;
    return message;
}

std::shared_ptr<SDK_Message::MessageHeader> Ratio(bool fill)
{
    auto message = Make<SDK_AVStream::RatioRequestMessage>(MessageNumbers::Stream::kRatio);
    message->fill = fill;
    return message;
}

std::shared_ptr<SDK_Message::MessageHeader> SlideShow(bool on)
{
    auto message = Make<SDK_AVStream::PptStatusMessage>(MessageNumbers::Stream::kSlideShow);
    message->pptMode = on;
    return message;
}

// Belongs to the session family although it sits among the stream builders, so it stamps its
// numbers itself instead of using Make.
std::shared_ptr<SDK_Message::MessageHeader> FullScreen(bool on)
{
    auto message = std::make_shared<SDK_Session::FullScreenMessage>();
    message->cmdType = MessageNumbers::Session::kType;
    message->cmdNum = MessageNumbers::Session::kFullScreen;
    message->fullScreen = on;
    return message;
}

}  // namespace StreamWire
