/*
 * Routes each decoded message from the receiver by family, then by number, to a service or a
 * client callback. Keep-alives, the goodbye and the link answer are handled ahead of a gate that
 * holds back the rest until the link is accepted. Each branch that reads fields first casts to the
 * concrete class, and a mismatch is logged and dropped. Services are held weakly and locked for a
 * single call; client callbacks go through the core's Notify, which skips them once the session
 * was told to stop. The link state has no lock, so calls to Dispatch must not overlap.
 */
#include "platform/ZRMediaPlayService/SessionDispatcher.h"

#include "shared/messages/MessageNumbers.h"

#include "platform/ZRMediaPlayService/FileTransferService.h"
#include "platform/ZRMediaPlayService/IZRMediaPlayClient.h"
#include "platform/ZRMediaPlayService/ReverseScreenService.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/SessionWire.h"
#include "platform/ZRMediaPlayService/StreamPlayService.h"
#include "platform/logging/Logger.h"
#include "shared/messages/AVStreamMessages.h"
#include "shared/messages/ControlMessages.h"
#include "shared/messages/DesktopMessages.h"
#include "shared/messages/DocFileMessages.h"
#include "shared/messages/MessageNumbers.h"
#include "shared/messages/SessionMessages.h"

#include <QString>

#include "YFProtocol/PayloadText.h"

#include <json/value.h>

namespace {

using MessagePtr = std::shared_ptr<SDK_Message::MessageHeader>;

// Casts to the concrete class, since the numbers alone do not prove what object arrived. The
// message must not be null, because the failure log reads it. A mismatch is logged here and gives
// null, so callers just skip their work without logging again.
template <typename Message>
std::shared_ptr<Message> As(const MessagePtr& message)
{
    auto typed = std::dynamic_pointer_cast<Message>(message);
    if (!typed)
        ZRLOG(3, "SessionDispatcher::Dispatch") << "message (" << int(message->cmdType) << ", "
                                                << int(message->cmdNum) << ") of an unexpected class dropped";
    return typed;
}

// The int casts make the numbers print as digits, where a char-sized field would print as a
// character.
void Unexpected(const MessagePtr& message, const char* why)
{
    ZRLOG(2, "SessionDispatcher::Dispatch") << "message (" << int(message->cmdType) << ", " << int(message->cmdNum)
                                            << ") dropped: " << why;
}

// The command about the cast window, from its free-form JSON body.
bool ReadWindowCommand(const std::string& text, int values[5])
{
    Json::Value root;
    // The guarded reader: a receiver's text nested past the reader's
    // limit is text that does not read, never an exception.
    if (!yfprotocol::ParsePayloadText(text, root) || !root.isObject())
        return false;
    // The order here fixes the meaning of the slots: values[0] is the command and values[1] to
    // values[4] are left, top, right and bottom, the order in which OnSessionMessage passes them
    // on.
    static const char* const kKeys[] = {"command", "left", "top", "right", "bottom"};
    for (int i = 0; i < 5; ++i) {
        // A missing key yields a null value, which is not an int, so it fails just like a key of
        // the wrong type.
        const Json::Value& value = root[kKeys[i]];
        if (!value.isInt())
            return false;
        // Slots are filled as the loop goes: if only "bottom" is missing, the first four are
        // already written when false is returned. Callers must ignore the array on false.
        values[i] = value.asInt();
    }
    return true;
}

}  // namespace

SessionDispatcher::SessionDispatcher(std::shared_ptr<SessionCore> core) : core_(std::move(core)) {}

// Keeps weak references only, so the dispatcher never prolongs a service's life; a service that
// was not given or has since gone locks to null and its messages are dropped. The mutex lets this
// run while another thread dispatches.
void SessionDispatcher::SetServices(std::weak_ptr<StreamPlayService> streamPlay,
                                    std::weak_ptr<ReverseScreenService> reverseScreen,
                                    std::weak_ptr<FileTransferService> fileTransfer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    streamPlay_ = std::move(streamPlay);
    reverseScreen_ = std::move(reverseScreen);
    fileTransfer_ = std::move(fileTransfer);
}

void SessionDispatcher::Dispatch(const MessagePtr& message)
{
    if (!message)
        return;
    const int type = message->cmdType;
    const int number = message->cmdNum;
    // Stands ahead of the linked_ gate, so keep-alives are answered during the handshake too.
    if (type == MessageNumbers::Session::kType && number == MessageNumbers::Session::kKeepAlive) {
        core_->AnswerKeepAlive();
        return;
    }
    // Needs no action, but must be caught here: past this point it would be logged as unexpected.
    if (type == MessageNumbers::Session::kType && number == MessageNumbers::Session::kKeepAliveAnswer)
        return;
    if (type == MessageNumbers::Session::kType && number == MessageNumbers::Session::kReceiverGoodbye) {
        ZRLOG(1, "SessionDispatcher::Dispatch") << "the receiver closed the session";
        // Set before the client is told, so that the loss of the socket that follows a goodbye
        // already counts as expected and is not reported as an error.
        core_->serverClosed = true;
        core_->Notify([](IZRMediaPlayClient& c) { c.SessionServerClosed(); });
        return;
    }
    // Must come before the gate, as this is the message that opens it.
    if (type == MessageNumbers::Session::kType && number == MessageNumbers::Session::kLinkAnswer) {
        OnLinkAnswer(message);
        return;
    }
    if (!linked_) {
        Unexpected(message, "before the link answer");
        return;
    }
    switch (type) {
    case MessageNumbers::Session::kType: OnSessionMessage(message); break;
    case MessageNumbers::Stream::kType: OnStreamMessage(message); break;
    case MessageNumbers::Desktop::kType: OnDesktopMessage(message); break;
    case MessageNumbers::Control::kType:
        if (number == MessageNumbers::Control::kRequest) {
            // Any nonzero requestType switches the notice on: 1 gives true, 0 gives false.
            if (auto request = As<SDK_Control::ControlRequestMessage>(message)) {
                const bool open = request->requestType != 0;
                core_->Notify([open](IZRMediaPlayClient& c) { c.SetRemoteControlNotify(open); });
            }
            return;
        }
        Unexpected(message, "not a message a receiver sends");
        break;
    case MessageNumbers::DocFile::kType:
        if (number == MessageNumbers::DocFile::kOffer) {
            auto offer = As<SDK_DocFile::DLFileTransferMessage>(message);
            std::shared_ptr<FileTransferService> files;
            {
                // The lock covers just the step from weak to strong pointer. The service is then
                // called without the mutex, and the strong pointer keeps it alive until the call
                // returns.
                std::lock_guard<std::mutex> lock(mutex_);
                files = fileTransfer_.lock();
            }
            // A failed cast was already logged by As, so the second branch logs only a well-formed
            // offer that has no service to take it.
            if (offer && files)
                files->OnOffer(offer->fileName, offer->fileSize, offer->serverPort, offer->source, offer->state);
            else if (offer)
                Unexpected(message, "this session takes no files");
            return;
        }
        Unexpected(message, "not a message a receiver sends");
        break;
    default:
        Unexpected(message, "family not used by the session");
        break;
    }
}

// Ends the handshake with either outcome. After a refusal linked_ stays false, so the gate in
// Dispatch remains shut, and a further answer is dropped unless handShaking has been set again.
void SessionDispatcher::OnLinkAnswer(const MessagePtr& message)
{
    if (linked_ || !core_->handShaking) {
        Unexpected(message, "a second link answer");
        return;
    }
    auto answer = As<SDK_Session::ConnectResponseMessage>(message);
    if (!answer)
        return;
    // Cleared only after the cast succeeded: an answer of the wrong class leaves the handshake
    // pending.
    core_->handShaking = false;
    core_->protocolVersion = answer->headerWord;
    // Result 0 gives linked, 2 gives limitReached, and 1 or any other code leaves both false; the
    // raw code goes to the client as well.
    const bool linked = answer->resultType == SessionWire::kLinkAccepted;
    const bool limitReached = answer->resultType == SessionWire::kLinkLimitReached;
    linked_ = linked;
    ZRLOG(1, "SessionDispatcher::OnLinkAnswer") << "link answer " << answer->resultType << " from "
                                                << answer->receiverName << " version " << answer->receiverVersion
                                                << " protocol " << answer->headerWord;
    // Capturing by reference works because Notify runs the call before it returns; a deferred call
    // would need copies.
    core_->Notify([&](IZRMediaPlayClient& c) {
        // The version is reported only for an accepted link, and ahead of the link response, so
        // the client knows it by the time it hears of the link.
        if (linked)
            c.SessionServiceVersion(answer->receiverVersion);
        c.SessionLinkResponse(linked, limitReached, answer->resultType, answer->maxWindowCount, answer->controlMode,
                              answer->receiverName, answer->receiverVersion, answer->deviceUuid, answer->flavor);
    });
}

void SessionDispatcher::OnSessionMessage(const MessagePtr& message)
{
    switch (message->cmdNum) {
    case MessageNumbers::Session::kReceiverFullScreen:
        if (auto full = As<SDK_Session::FullScreenMessage>(message)) {
            const bool on = full->fullScreen;
            core_->Notify([on](IZRMediaPlayClient& c) { c.ReportFullScreenStatus(on); });
        }
        break;
    case MessageNumbers::Session::kDisplayCount:
        if (auto count = As<SDK_Session::DisplayCountMessage>(message)) {
            const int number = count->numOfWindows;
            core_->Notify([number](IZRMediaPlayClient& c) { c.SessionDisplayCount(number); });
        }
        break;
    case MessageNumbers::Session::kNoticeText:
        if (auto text = As<SDK_Session::UndefinedMessage>(message)) {
            // Reading through c_str() ends the text at its first zero byte. A notice of blanks or
            // line breaks alone trims to empty and is dropped rather than shown as an empty
            // dialog.
            const QString shown = QString::fromUtf8(text->message.c_str()).trimmed();
            if (shown.isEmpty()) {
                Unexpected(message, "a notice without text");
                break;
            }
            const std::wstring wide = shown.toStdWString();
            core_->Notify([&](IZRMediaPlayClient& c) { c.ShowWarningDialog(wide); });
        }
        break;
    case MessageNumbers::Session::kControlGrant:
        // The message itself is handed over by shared pointer, so the client can keep it beyond
        // the callback.
        if (auto grant = As<SDK_Session::ControlGrantMessage>(message))
            core_->Notify([&](IZRMediaPlayClient& c) { c.SendControlGrant(grant); });
        break;
    case MessageNumbers::Session::kDeviceReport:
        if (auto report = As<SDK_Session::DeviceReportMessage>(message))
            core_->Notify([&](IZRMediaPlayClient& c) { c.ReportDeviceStatus(report); });
        break;
    case MessageNumbers::Session::kLockMode:
        if (auto lock = As<SDK_Session::LockModeChangeMessage>(message)) {
            const int mode = lock->lockMode ? 1 : 0;
            core_->Notify([mode](IZRMediaPlayClient& c) { c.SetMasterMode(mode); });
        }
        break;
    case MessageNumbers::Session::kWindowCommand:
        if (auto command = As<SDK_Session::FlexibleMessage>(message)) {
            // Left uninitialised: the slots hold usable numbers only once ReadWindowCommand
            // returns true.
            int values[5];
            if (!ReadWindowCommand(command->payload, values)) {
                Unexpected(message, "a window command that does not read");
                break;
            }
            core_->Notify([&](IZRMediaPlayClient& c) {
                c.ReceiverCommand(values[0], values[1], values[2], values[3], values[4]);
            });
        }
        break;
    // Known notices that are only logged; no client callback follows. Without these cases they
    // would be reported as unexpected.
    case MessageNumbers::Session::kScreenLock:
    case MessageNumbers::Session::kMouseState:
        ZRLOG(1, "SessionDispatcher::OnSessionMessage") << "receiver notice " << int(message->cmdNum);
        break;
    default:
        Unexpected(message, "not a session message a receiver sends");
        break;
    }
}

// The service is looked up before the switch, so without a stream service even the touch and
// orientation notices, which go to the client and not to the service, are dropped.
void SessionDispatcher::OnStreamMessage(const MessagePtr& message)
{
    std::shared_ptr<StreamPlayService> stream;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stream = streamPlay_.lock();
    }
    if (!stream) {
        Unexpected(message, "no stream service");
        return;
    }
    switch (message->cmdNum) {
    case MessageNumbers::Stream::kStartAnswer:
        if (auto answer = As<SDK_AVStream::MediaPortMessage>(message))
            stream->OnStreamAnswer(answer->resultType, answer->videoPort, answer->bitrate);
        break;
    case MessageNumbers::Stream::kClosed:
        if (auto closed = As<SDK_Message::CloseResponseMessage>(message))
            stream->OnStreamClosed(closed->type);
        break;
    // Carries nothing that is read, so there is no cast; the number alone is enough.
    case MessageNumbers::Stream::kResumeAccepted:
        stream->OnResumeAccepted();
        break;
    case MessageNumbers::Stream::kTouchBackAnswer:
        if (auto answer = As<SDK_AVStream::TouchbackPortMessage>(message))
            stream->OnTouchBackAnswer(answer->resultType, answer->udpServerPort);
        break;
    case MessageNumbers::Stream::kBitRate:
        if (auto viewer = As<SDK_AVStream::ViewClientMessage>(message))
            stream->OnReceiverBitRate(viewer->bitrate);
        break;
    case MessageNumbers::Stream::kTouchBack:
        if (auto touch = As<SDK_AVStream::TouchRequestMessage>(message)) {
            const bool enable = touch->toggle;
            core_->Notify([enable](IZRMediaPlayClient& c) { c.SetMirrorToolbarTouch(enable); });
        }
        break;
    case MessageNumbers::Stream::kOrientation:
        core_->Notify([](IZRMediaPlayClient& c) { c.ChangeOrientation(); });
        break;
    default:
        Unexpected(message, "not a stream message a receiver sends");
        break;
    }
}

// Takes a strong reference under the mutex and calls the service after releasing it, as for
// streams. The end notice is acted on by number alone, while the answer must also be of the
// expected class.
void SessionDispatcher::OnDesktopMessage(const MessagePtr& message)
{
    std::shared_ptr<ReverseScreenService> reverse;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reverse = reverseScreen_.lock();
    }
    if (!reverse) {
        Unexpected(message, "this session shows no reverse screen");
        return;
    }
    if (message->cmdNum == MessageNumbers::Desktop::kAnswer) {
        if (auto answer = As<SDK_Desktop::RDResponseMessage>(message))
            reverse->OnAnswer(answer->resultType, answer->videoPort, answer->screenWidth, answer->screenHeight);
    } else if (message->cmdNum == MessageNumbers::Desktop::kEnded) {
        reverse->OnClosed();
    } else {
        Unexpected(message, "not a desktop message a receiver sends");
    }
}
