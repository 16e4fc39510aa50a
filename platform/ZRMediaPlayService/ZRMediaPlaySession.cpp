/*
 * Sets up one link and ties its two threads to the services. The reader thread passes each decoded
 * message to a dispatcher, which gets the stream, reverse screen and file services; the writer
 * thread sends what the methods here and the services queue on the shared core. RegisterAllService
 * has to come before Start, because the dispatcher is given the service pointers as they are at
 * that moment.
 */
#include "platform/ZRMediaPlayService/ZRMediaPlaySession.h"

#include "YFProtocol/YFProtocol.h"
#include "platform/ZRMediaPlayService/ApplicationWindowService.h"
#include "platform/ZRMediaPlayService/FileTransferService.h"
#include "platform/ZRMediaPlayService/IZRMediaPlayClient.h"
#include "platform/ZRMediaPlayService/ReverseControlService.h"
#include "platform/ZRMediaPlayService/ReverseScreenService.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/SessionDispatcher.h"
#include "platform/ZRMediaPlayService/SessionWire.h"
#include "platform/ZRMediaPlayService/StreamPlayService.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "shared/messages/ControlMessages.h"
#include "shared/messages/SessionMessages.h"
#include "shared/messages/MessageNumbers.h"

#include <QString>

#include <cstring>

namespace {

// Copies the bytes instead of casting the pointer, which would break the aliasing rules. The peer
// has to be an IPv4 address.
sockaddr_in AsIPv4(const sockaddr& peer)
{
    sockaddr_in address{};
    std::memcpy(&address, &peer, sizeof address);
    return address;
}

}  // namespace

ZRMediaPlaySession::ZRMediaPlaySession(int& socket, sockaddr peer, IZRMediaPlayClient* client, bool fullSession)
    : core_(std::make_shared<SessionCore>(socket, AsIPv4(peer), client)), fullSession_(fullSession)
{
    // Runs after the initialiser list has given the descriptor to the core; clearing it sooner
    // would pass on -1.
    socket = -1;
    core_->SetWorkingFlag(WorkingFlag());
}

ZRMediaPlaySession::~ZRMediaPlaySession()
{
    // Stopped here and not left to the base destructor, where a virtual call would no longer reach
    // this class's OnStopWorking.
    StopWorking();
    ShutdownServices();
}

void ZRMediaPlaySession::RegisterAllService()
{
    // A repeated call keeps the existing services and hands them over again. Without a full
    // session the other four pointers are passed as null.
    if (!streamPlay_) {
        streamPlay_ = std::make_shared<StreamPlayService>(core_);
        if (fullSession_) {
            reverseScreen_ = std::make_shared<ReverseScreenService>(core_);
            reverseControl_ = std::make_shared<ReverseControlService>(core_);
            fileTransfer_ = std::make_shared<FileTransferService>(core_);
            applicationWindow_ = std::make_shared<ApplicationWindowService>(core_);
        }
    }
    core_->NotifyAlways([&](IZRMediaPlayClient& c) {
        c.SetMediaPlayServices(streamPlay_, reverseScreen_, reverseControl_, fileTransfer_, applicationWindow_);
    });
}

bool ZRMediaPlaySession::Start()
{
    if (Working() || !BeginWorking())
        return false;
    // Set before the threads exist, so it cannot overwrite what they write to it later.
    core_->handShaking = true;
    auto dispatcher = std::make_shared<SessionDispatcher>(core_);
    dispatcher->SetServices(streamPlay_, reverseScreen_, fileTransfer_);
    std::shared_ptr<SessionCore> core = core_;
    // The threads own the core and the dispatcher and never capture this, so they can finish after
    // the session object is destroyed.
    const bool reading = Launch([core, dispatcher] {
        core->RunReader([&](const std::shared_ptr<SDK_Message::MessageHeader>& message) {
            dispatcher->Dispatch(message);
        });
    });
    const bool writing = Launch([core] { core->RunWriter(); });
    // If just one thread started, StopWorking makes that one end as well.
    if (!reading || !writing) {
        ZRLOG(3, "ZRMediaPlaySession::Start") << "session threads could not start";
        StopWorking();
        return false;
    }
    return true;
}

void ZRMediaPlaySession::OnStopWorking()
{
    // The goodbye is handed over already serialised, as part of closing, and does not go through
    // Send.
    core_->Close(YFProtocol::Serialize(SessionWire::HeaderOnly(MessageNumbers::Session::kType, MessageNumbers::Session::kGoodbye), true));
    ShutdownServices();
}

void ZRMediaPlaySession::ShutdownServices()
{
    if (streamPlay_)
        streamPlay_->Shutdown();
    if (reverseScreen_)
        reverseScreen_->Shutdown();
    if (fileTransfer_)
        fileTransfer_->Shutdown();
}

bool ZRMediaPlaySession::IsAlive() { return Working() && !core_->broken; }

bool ZRMediaPlaySession::IsHandShaking() { return Working() && core_->handShaking; }

bool ZRMediaPlaySession::IsOwnThread() const { return core_->IsOwnThread(); }

// The exchange yields the old value, which shows whether anything changed. (false, false) while
// already off sends nothing, whereas (true, true) while already on sends requestType 1 again. The
// local service is set in both cases.
void ZRMediaPlaySession::SetReveseRemoteControl(bool enable, bool notify)
{
    if (!reverseControl_)
        return;
    const bool changed = reverseControlOn_.exchange(enable) != enable;
    reverseControl_->SetEnabled(enable);
    if (!changed && !notify)
        return;
    auto request = std::make_shared<SDK_Control::ControlRequestMessage>();
    request->cmdType = MessageNumbers::Control::kType;
    request->cmdNum = MessageNumbers::Control::kRequest;
    request->requestType = enable ? 1 : 0;
    core_->Send(request);
}

// Has to be called before SendLinkRequest, which reads the flag while building its header word.
void ZRMediaPlaySession::SetLinkFlag(bool flag) { linkFlag_ = flag; }

void ZRMediaPlaySession::SendLinkRequest(const std::string& pinCode, int clientType,
                                         const std::string& clientVersion, const std::string& deviceId,
                                         int clientSubType, int linkType)
{
    auto request = std::make_shared<SDK_Session::ConnectRequestMessage>();
    request->cmdType = MessageNumbers::Session::kType;
    request->cmdNum = MessageNumbers::Session::kLinkRequest;
    // The header word carries two values: the sub type, cut to its mask, and the link flag as a
    // bit of its own.
    request->headerWord = (clientSubType & SessionWire::kSubTypeMask) | (linkFlag_ ? SessionWire::kLinkFlagBit : 0);
    request->pinCode = pinCode;
    request->deviceType = clientType;
    request->clientVersion = clientVersion;
    request->deviceUuid = deviceId;
    request->connectType = linkType;
    request->deviceName = QString::fromStdWString(ZRConfigSys::GetDeviceNameW()).toStdString();
    // Queued without asking whether the session works, because the request may be made before
    // Start.
    core_->Send(request);
}

int ZRMediaPlaySession::GetProtocolVersion() { return core_->protocolVersion; }

void ZRMediaPlaySession::QuitControl()
{
    if (Working())
        core_->Send(SessionWire::HeaderOnly(MessageNumbers::Session::kType, MessageNumbers::Session::kQuitControl));
}

// The type and number are written into the caller's own object, whatever they held before.
void ZRMediaPlaySession::SendDeviceRequest(DeviceRequestMsgPtr request)
{
    if (!request || !Working()) {
        ZRLOG(2, "ZRMediaPlaySession::SendDeviceRequest") << "device request dropped";
        return;
    }
    request->cmdType = MessageNumbers::Session::kType;
    request->cmdNum = MessageNumbers::Session::kDeviceRequest;
    core_->Send(request);
}
