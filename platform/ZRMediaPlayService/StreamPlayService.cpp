/*
 * Runs a cast as a set of flags behind one mutex: a start request sets requested, the receiver's
 * answer turns that into accepted with a port, and ConfirmStart then builds the sender and sets
 * pushing. Pause and the next ConfirmStart move between paused and pushing with the same sender.
 * Stops from this side, closes by the receiver and sender failures all go through EndLocked, which
 * clears the flags and gives up the sender. Client callbacks run with the mutex released, because
 * a client may call straight back into these methods. The setters store the target even when
 * nothing is running, so the next start uses it.
 */
#include "platform/ZRMediaPlayService/StreamPlayService.h"

#include "platform/ZRMediaPlayService/IZRMediaPlayClient.h"
#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/SessionWire.h"
#include "platform/logging/Logger.h"

#include <mutex>

namespace {

// Forwards the sender's reports to the session's writer thread; the sender
// may report after the service is gone.
class SenderEvents : public IMediaSenderEvents {
public:
    // The core is held weakly, so a sender that is still winding down does not keep the session's
    // core alive.
    SenderEvents(std::weak_ptr<SessionCore> core, std::function<void(int)> onFailed)
        : core_(std::move(core)), onFailed_(std::move(onFailed))
    {
    }
    void OnSending() override { ZRLOG(1, "StreamPlayService::OnSending") << "pictures flow"; }
    // The failure is posted, not handled here: the handler takes the service's mutex and destroys
    // the sender. Run directly from inside a call such as Start, which is made under that mutex,
    // it would lock the mutex twice.
    void OnSenderFailed(int code) override
    {
        if (std::shared_ptr<SessionCore> core = core_.lock())
            core->Post([onFailed = onFailed_, code] { onFailed(code); });
    }

private:
    std::weak_ptr<SessionCore> core_;
    std::function<void(int)> onFailed_;
};

}  // namespace

// Kept in a shared_ptr so that a failure handler, which has only a weak_ptr to it, can tell
// whether the service still exists.
struct StreamPlayService::State {
    std::shared_ptr<SessionCore> core;
    std::mutex mutex;
    // Survives from one stream to the next, except for the port, which each accepted answer names
    // anew.
    MediaTarget target;
    bool requested = false;  // a stream request waits for its answer
    bool accepted = false;   // the receiver accepted; videoPort is its port
    // Never true together with paused.
    bool pushing = false;
    // Stays true after the receiver has agreed to resume, until ConfirmStart restarts the sender.
    bool paused = false;
    // The user's wish, which outlives a stream: EndLocked leaves it alone and CloseTouchBack
    // clears it.
    bool touchBackWanted = false;
    // Touch back was asked for during this stream: one connection a stream,
    // however many parts of the program ask for it.
    bool touchBackRequested = false;
    // Set from ConfirmStart until EndLocked, also while paused; the other methods take null to
    // mean that no stream runs.
    std::unique_ptr<IMediaSender> sender;

    // Ends sending; the sender is handed back to be dropped outside the lock.
    std::unique_ptr<IMediaSender> EndLocked()
    {
        // Clearing accepted makes a late ConfirmStart, for an answer that no longer counts, return
        // without starting anything.
        requested = accepted = pushing = paused = false;
        touchBackRequested = false;
        target.port = 0;
        if (sender)
            sender->Stop();
        // The move leaves the member null. The result is null too when no stream was running, so
        // calling this twice does no harm.
        return std::move(sender);
    }
};

StreamPlayService::StreamPlayService(std::shared_ptr<SessionCore> core) : state_(std::make_shared<State>())
{
    state_->core = std::move(core);
}

StreamPlayService::~StreamPlayService() { Shutdown(); }

// The flag is set before the request is sent: a quick answer that found requested still false
// would be dropped by OnStreamAnswer.
void StreamPlayService::StartPushing(bool master, int)
{
    if (!MediaPlane::HasSender()) {
        ZRLOG(3, "StreamPlayService::StartPushing") << "no media sender in this build: the stream cannot start";
        std::shared_ptr<SessionCore> core = state_->core;
        // Posted so that the client is not called back from within its own call. The lambda owns
        // the core and does not touch this service, which may be gone by then.
        core->Post([core] { core->Notify([](IZRMediaPlayClient& c) { c.StreamPlayInitError(false); }); });
        return;
    }
    int mirrorType;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->requested = true;
        mirrorType = state_->target.mirrorType;
    }
    state_->core->Send(StreamWire::StartRequest(mirrorType, master ? StreamWire::kAuthorizeMaster
                                                                   : StreamWire::kAuthorizeNormal));
}

// Differs from StartPushing in the authorisation it asks for; the answer takes the same path
// through OnStreamAnswer.
void StreamPlayService::Occupy()
{
    if (!MediaPlane::HasSender()) {
        // Reuses the failure report there; with no sender it returns before any request is sent.
        StartPushing(false, 0);
        return;
    }
    int mirrorType;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->requested = true;
        mirrorType = state_->target.mirrorType;
    }
    state_->core->Send(StreamWire::StartRequest(mirrorType, StreamWire::kAuthorizeOccupy));
}

// Does nothing unless pictures are being sent, so a second call sends no second message. The
// sender is kept for a later resume.
void StreamPlayService::Pause()
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (!state_->pushing)
            return;
        state_->pushing = false;
        state_->paused = true;
        if (state_->sender)
            state_->sender->Pause();
    }
    state_->core->Send(StreamWire::Command(StreamWire::kPause));
}

// Only asks. The receiver's consent reaches OnResumeAccepted, the client is told, and its
// ConfirmStart call restarts the sender; until then paused stays set.
void StreamPlayService::Resume()
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (!state_->paused)
            return;
    }
    state_->core->Send(StreamWire::Command(StreamWire::kResume));
}

void StreamPlayService::FullScreen(int state)
{
    state_->core->Send(StreamWire::FullScreen(state != 0));
}

// The flags are read before StopPushing clears them. A request still waiting for its answer counts
// as active, so the receiver hears of the stop in that case too.
void StreamPlayService::StopPushingAndInform()
{
    bool active;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        active = state_->requested || state_->accepted || state_->pushing || state_->paused;
    }
    if (active)
        state_->core->Send(StreamWire::Command(StreamWire::kStop));
    StopPushing();
}

void StreamPlayService::StopPushing()
{
    // Declared outside the locked block so that the sender is destroyed after the mutex is
    // released.
    std::unique_ptr<IMediaSender> ended;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        ended = state_->EndLocked();
    }
}

// Handles three cases: already pushing asks for a key frame, paused resumes the existing sender,
// and a newly accepted stream gets a new one. A unique_lock is used because the failure branch has
// to unlock before it posts.
void StreamPlayService::ConfirmStart()
{
    std::unique_lock<std::mutex> lock(state_->mutex);
    if (state_->pushing) {
        if (state_->sender)
            state_->sender->RequestKeyFrame();
        return;
    }
    if (!state_->accepted) {
        ZRLOG(2, "StreamPlayService::ConfirmStart") << "no accepted stream to start";
        return;
    }
    // A paused stream passes the check above because Pause leaves accepted set.
    if (state_->paused && state_->sender) {
        state_->paused = false;
        state_->pushing = true;
        state_->sender->Resume();
        return;
    }
    // A new stream: touch back may be asked for once more.
    state_->touchBackRequested = false;
    // The state owns the sender and the sender's events own this handler, so a strong pointer here
    // could close a cycle and keep all of them alive.
    std::weak_ptr<State> weak = state_;
    state_->sender = MediaPlane::MakeSender(std::make_shared<SenderEvents>(state_->core, [weak](int code) {
        std::shared_ptr<State> state = weak.lock();
        if (!state)
            return;
        std::unique_ptr<IMediaSender> ended;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            ended = state->EndLocked();
        }
        // With nothing to capture the receiver is told to stop, and the client gets an init error.
        // Other codes go to the client alone, as a decode error with the code passed on.
        if (code == kSenderNothingToCapture) {
            ZRLOG(2, "StreamPlayService::OnSenderFailed") << "nothing to capture: the stream ends";
            state->core->Send(StreamWire::Command(StreamWire::kStop));
            state->core->Notify([](IZRMediaPlayClient& c) { c.StreamPlayInitError(true); });
            return;
        }
        ZRLOG(2, "StreamPlayService::OnSenderFailed") << "sending broke off, code " << code;
        state->core->Notify([code](IZRMediaPlayClient& c) { c.StreamPlayDecodeError(code); });
    }));
    if (!state_->sender) {
        // Takes back the acceptance, so another ConfirmStart needs a new request and answer first.
        state_->EndLocked();
        lock.unlock();
        ZRLOG(3, "StreamPlayService::ConfirmStart") << "no media sender in this build";
        std::shared_ptr<SessionCore> core = state_->core;
        core->Post([core] { core->Notify([](IZRMediaPlayClient& c) { c.StreamPlayInitError(false); }); });
        return;
    }
    state_->target.address = state_->core->PeerAddress();
    state_->paused = false;
    state_->pushing = true;
    // A failure reported during this call is posted, and its handler waits for the mutex, so it
    // clears the flags after they were set here and not before.
    state_->sender->Start(state_->target);
}

// The wish is recorded even when nothing can be sent yet, because OnTouchBackAnswer checks it.
void StreamPlayService::OpenTouchBack()
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->touchBackWanted = true;
        // Asked for before the stream runs, the answer would find nothing
        // to attach to: the start of the stream asks again.
        if (!state_->sender) {
            ZRLOG(1, "StreamPlayService::OpenTouchBack") << "touch back waits for the stream to start";
            return;
        }
        if (state_->touchBackRequested) {
            ZRLOG(1, "StreamPlayService::OpenTouchBack") << "touch back already asked for in this stream";
            return;
        }
        // Set under the lock before sending, so two callers at the same moment produce one
        // request.
        state_->touchBackRequested = true;
    }
    state_->core->Send(StreamWire::TouchBack(true));
}

// Clearing both flags lets a later OpenTouchBack ask again, and makes an answer still on its way
// find touch back unwanted.
void StreamPlayService::CloseTouchBack()
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->touchBackWanted = false;
        state_->touchBackRequested = false;
        if (state_->sender)
            state_->sender->StopTouchBack();
    }
    state_->core->Send(StreamWire::TouchBack(false));
}

void StreamPlayService::Stretch(bool fill) { state_->core->Send(StreamWire::Ratio(fill)); }

// Only stores the values; a running sender keeps its source until SwitchSource is called.
void StreamPlayService::SetTarget(HWND window, bool isDocument, int mirrorType)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->target.window = window;
    state_->target.isDocument = isDocument;
    state_->target.mirrorType = mirrorType;
}

// Stores the source for later starts and changes the running sender; isDocument keeps its earlier
// value.
void StreamPlayService::SwitchSource(HWND window, int mirrorType)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->target.window = window;
    state_->target.mirrorType = mirrorType;
    if (state_->sender)
        state_->sender->SwitchSource(window, mirrorType);
}

void StreamPlayService::SetCaptureMode(bool captureMode)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->target.captureMode = captureMode;
    if (state_->sender)
        state_->sender->SetCaptureMode(captureMode);
}

void StreamPlayService::SetResolution(int resolution)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->target.resolution = resolution;
    if (state_->sender)
        state_->sender->SetResolution(resolution);
}

void StreamPlayService::SetBitRate(int bitRate)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->target.bitRate = bitRate;
    if (state_->sender)
        state_->sender->SetBitRate(bitRate);
}

bool StreamPlayService::IsPushing() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->pushing;
}

void StreamPlayService::SetFullScreenState(int state)
{
    state_->core->Send(StreamWire::SlideShow(state != 0));
}

// Handles the reply to StartPushing or Occupy. An acceptance with port 70000, for example, is
// outside 1 to 65535, so the result becomes -1, no port is stored and accepted stays false.
void StreamPlayService::OnStreamAnswer(int result, int videoPort, int bitRate)
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (!state_->requested) {
            ZRLOG(2, "StreamPlayService::OnStreamAnswer") << "stream answer without a request dropped";
            return;
        }
        // Not a final answer: requested stays set so that the master's later decision is still
        // taken.
        if (result == StreamWire::kAnswerWaitMaster)
            return;
        state_->requested = false;
        if (result == StreamWire::kAnswerAccepted && (videoPort <= 0 || videoPort > 65535)) {
            ZRLOG(3, "StreamPlayService::OnStreamAnswer") << "stream answer with port " << videoPort << " refused";
            result = -1;
        }
        if (result == StreamWire::kAnswerAccepted) {
            state_->accepted = true;
            state_->target.port = videoPort;
            // An answer without a positive bit rate leaves the one set here in force.
            if (bitRate > 0)
                state_->target.bitRate = bitRate;
        }
    }
    // Outside the lock, since the client may call ConfirmStart from StreamPlayRespStart, and that
    // locks the same mutex.
    switch (result) {
    case StreamWire::kAnswerAccepted:
        state_->core->Notify([](IZRMediaPlayClient& c) { c.StreamPlayRespStart(); });
        break;
    case StreamWire::kAnswerRefused:
        state_->core->Notify([](IZRMediaPlayClient& c) { c.StreamPlayRespRefused(); });
        break;
    case StreamWire::kAnswerNoSeat:
        state_->core->Notify([](IZRMediaPlayClient& c) { c.StreamPlayNoSeat(); });
        break;
    default:
        state_->core->Notify([](IZRMediaPlayClient& c) { c.StreamPlayInitError(true); });
        break;
    }
}

// Sending ends before the client is told, so IsPushing is already false for a client that asks
// from its callback.
void StreamPlayService::OnStreamClosed(int reason)
{
    StopPushing();
    if (reason == StreamWire::kClosedNormally)
        state_->core->Notify([](IZRMediaPlayClient& c) { c.StreamPlayRespEnd(); });
    else
        state_->core->Notify([reason](IZRMediaPlayClient& c) { c.StreamPlayDecodeError(reason); });
}

void StreamPlayService::OnResumeAccepted()
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (!state_->paused) {
            ZRLOG(2, "StreamPlayService::OnResumeAccepted") << "resume answer while not paused dropped";
            return;
        }
    }
    state_->core->Notify([](IZRMediaPlayClient& c) { c.StreamPlayRespResume(); });
}

// Connects only if the port is valid, touch back is still wanted and the stream still runs. The
// client hears the outcome either way, 1 for built and 0 for not.
void StreamPlayService::OnTouchBackAnswer(int result, int port)
{
    bool built = false;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (result == 0 && port > 0 && port <= 65535 && state_->touchBackWanted && state_->sender) {
            state_->sender->StartTouchBack(state_->core->PeerAddress(), port);
            built = true;
        }
    }
    state_->core->Notify([built](IZRMediaPlayClient& c) { c.StreamPlayTouchBackBuild(built ? 1 : 0); });
}

// The receiver's value replaces the stored one, so it also applies to a later stream until
// something else sets it.
void StreamPlayService::OnReceiverBitRate(int bitRate)
{
    if (bitRate <= 0) {
        ZRLOG(2, "StreamPlayService::OnReceiverBitRate") << "bit rate " << bitRate << " dropped";
        return;
    }
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->target.bitRate = bitRate;
        if (state_->sender)
            state_->sender->SetBitRate(bitRate);
    }
    state_->core->Notify([bitRate](IZRMediaPlayClient& c) { c.ReviceChangeBitRate(bitRate); });
}

void StreamPlayService::Shutdown() { StopPushing(); }
