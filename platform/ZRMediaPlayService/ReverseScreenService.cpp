/*
 * Asks the receiver for its screen, passes its answer to the client and runs the reverse receiver
 * that brings the pictures. Start sends the request, OnAnswer checks the reply and tells the
 * client, and StartReceiving then opens the stream with the screen size kept from that reply. The
 * receiver's events travel back through the session core to the client. Stop, OnClosed and
 * Shutdown all end through EndLocked and differ in whom they tell: the receiver, the client or
 * nobody.
 */
#include "platform/ZRMediaPlayService/ReverseScreenService.h"

#include "platform/ZRMediaPlayService/IZRMediaPlayClient.h"
#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/logging/Logger.h"
#include "shared/messages/DesktopMessages.h"
#include "shared/messages/MessageNumbers.h"

#include <mutex>

namespace {

// The receiver's reports reach the client on session threads: the frames
// directly on the decoding thread, the rest through the writer thread.
class ReceiverEvents : public IReverseReceiverEvents {
public:
    explicit ReceiverEvents(std::weak_ptr<SessionCore> core) : core_(std::move(core)) {}

    void OnConnected(int width, int height) override
    {
        Post([width, height](IZRMediaPlayClient& c) { c.ReverseScreenRespStart(width, height); });
    }
    void OnFrame(int width, int height, uint8_t** planes, int* pitches) override
    {
        // The planes are gone once this returns, so a frame cannot be queued as the other events
        // are.
        if (std::shared_ptr<SessionCore> core = core_.lock())
            core->Notify([&](IZRMediaPlayClient& c) { c.ReverseScreenFrame(width, height, planes, pitches); });
    }
    void OnDataTimeout() override
    {
        Post([](IZRMediaPlayClient& c) { c.ReverseReceiveDataTimeOut(); });
    }

private:
    // The queued task holds the core until it has run or SessionCore::Close discards it.
    template <typename Call>
    void Post(Call call)
    {
        if (std::shared_ptr<SessionCore> core = core_.lock())
            core->Post([core, call] { core->Notify(call); });
    }

    // Weak, so that a media thread still holding these events does not keep an ended session
    // alive.
    std::weak_ptr<SessionCore> core_;
};

}  // namespace

struct ReverseScreenService::State {
    std::shared_ptr<SessionCore> core;
    std::mutex mutex;
    bool requested = false;
    int screenWidth = 0;
    int screenHeight = 0;
    std::unique_ptr<IReverseReceiver> receiver;

    // The caller holds `mutex`. The receiver is stopped here but returned, so that a caller can
    // destroy it after unlocking; a second call finds nothing left and returns null.
    std::unique_ptr<IReverseReceiver> EndLocked()
    {
        requested = false;
        if (receiver)
            receiver->Stop();
        return std::move(receiver);
    }
};

ReverseScreenService::ReverseScreenService(std::shared_ptr<SessionCore> core) : state_(std::make_shared<State>())
{
    state_->core = std::move(core);
}

ReverseScreenService::~ReverseScreenService() { Shutdown(); }

void ReverseScreenService::Start(int clientSubType)
{
    auto request = std::make_shared<SDK_Desktop::RDRequestMessage>();
    request->cmdType = MessageNumbers::Desktop::kType;
    request->cmdNum = MessageNumbers::Desktop::kRequest;
    request->headerWord = clientSubType;
    const std::vector<WindowCaptureinfo> windows = MediaPlane::ListWindows();
    // The first entry is the desktop with the screen's rectangle: left 0 and right 1920 give a
    // width of 1920. With no list the message keeps its default size.
    if (!windows.empty()) {
        request->screenWidth = windows.front().right - windows.front().left;
        request->screenHeight = windows.front().bottom - windows.front().top;
    }
    {
        // Set before the request is sent; otherwise a quick answer could reach OnAnswer first and
        // be dropped as unasked.
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->requested = true;
    }
    state_->core->Send(request);
}

void ReverseScreenService::Stop()
{
    bool active;
    std::unique_ptr<IReverseReceiver> ended;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Read before EndLocked clears both, so a second Stop sends no second message.
        active = state_->requested || state_->receiver;
        ended = state_->EndLocked();
    }
    if (active) {
        auto stop = std::make_shared<SDK_Message::MessageHeader>();
        stop->cmdType = MessageNumbers::Desktop::kType;
        stop->cmdNum = MessageNumbers::Desktop::kStop;
        state_->core->Send(stop);
    }
}

void ReverseScreenService::StartReceiving(const std::string& address, int port)
{
    std::unique_lock<std::mutex> lock(state_->mutex);
    if (state_->receiver)
        state_->receiver->Stop();
    state_->receiver = MediaPlane::MakeReverseReceiver(std::make_shared<ReceiverEvents>(state_->core));
    if (!state_->receiver) {
        // The client gets the report it would get from a receiver whose data stays away, queued so
        // that it does not arrive inside the client's own call.
        lock.unlock();
        ZRLOG(3, "ReverseScreenService::StartReceiving") << "no reverse-screen receiver in this build";
        std::shared_ptr<SessionCore> core = state_->core;
        core->Post([core] { core->Notify([](IZRMediaPlayClient& c) { c.ReverseReceiveDataTimeOut(); }); });
        return;
    }
    state_->receiver->Start(address, port, state_->screenWidth, state_->screenHeight);
}

// On the wire result 0 means accepted, while the client is told 1 for accepted and 0 for anything
// else.
void ReverseScreenService::OnAnswer(int result, int videoPort, int screenWidth, int screenHeight)
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (!state_->requested) {
            ZRLOG(2, "ReverseScreenService::OnAnswer") << "reverse-screen answer without a request dropped";
            return;
        }
        // An acceptance with an unusable port or a negative size is turned into a refusal, so the
        // client sees 0 with an empty address. Port 65535 passes, 0 and 65536 do not.
        if (result == 0 && (videoPort <= 0 || videoPort > 65535 || screenWidth < 0 || screenHeight < 0)) {
            ZRLOG(3, "ReverseScreenService::OnAnswer") << "reverse-screen answer with port " << videoPort << " refused";
            result = -1;
        }
        state_->screenWidth = screenWidth;
        state_->screenHeight = screenHeight;
        // A refusal ends the request. After an acceptance it stays open, so that Stop still tells
        // the receiver even if no stream was started.
        if (result != 0)
            state_->requested = false;
    }
    const std::string address = result == 0 ? state_->core->PeerAddress() : std::string();
    const int port = result == 0 ? videoPort : 0;
    // Called with the mutex free: the client may call StartReceiving from this callback, and that
    // locks it again.
    state_->core->Notify(
        [&](IZRMediaPlayClient& c) { c.OnReverseScreenResp(result == 0 ? 1 : 0, address, port); });
}

void ReverseScreenService::OnClosed()
{
    std::unique_ptr<IReverseReceiver> ended;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        ended = state_->EndLocked();
    }
    state_->core->Notify([](IZRMediaPlayClient& c) { c.ReverseScreenRespStop(); });
}

// Tells neither side. The destructor calls it too, so it has to bear being run twice.
void ReverseScreenService::Shutdown()
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->EndLocked();
}
