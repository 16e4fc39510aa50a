#pragma once

#include "platform/ZRMediaPlayService/ZRMediaTypes.h"

#include <memory>
#include <string>

class SessionCore;
class IMediaSender;

// The cast of this PC's screen, a window or the extended desktop to the
// receiver. The control messages go over the link; the pictures go through
// a media sender (MediaPlane.h) on a second connection to the port that the
// receiver's stream answer names. Calls return at once; answers arrive as
// the stream-play callbacks of IZRMediaPlayClient on session threads.
class StreamPlayService {
public:
    explicit StreamPlayService(std::shared_ptr<SessionCore> core);
    ~StreamPlayService();

    // Asks the receiver for a stream of the target set before; `master`
    // asks the receiver's master for approval.
    void StartPushing(bool master, int reserved);
    // Asks to take the receiver's screen from whoever casts there.
    void Occupy();
    void Pause();
    void Resume();
    // Asks the receiver to show the cast full screen (1) or not (0).
    void FullScreen(int state);
    void StopPushingAndInform();
    // Ends the sending here only.
    void StopPushing();
    // After StreamPlayRespStart or StreamPlayRespResume: begins (again)
    // sending pictures, starting with a key frame.
    void ConfirmStart();
    void OpenTouchBack();
    void CloseTouchBack();
    // Fill the receiver's screen (true) or keep the aspect ratio.
    void Stretch(bool fill);
    void SetTarget(HWND window, bool isDocument, int mirrorType);
    void SwitchSource(HWND window, int mirrorType);
    void SetCaptureMode(bool captureMode);
    void SetResolution(int resolution);
    void SetBitRate(int bitRate);
    bool IsPushing() const;
    // A slide show on the PC runs full screen (1) or not (0).
    void SetFullScreenState(int state);

    // The link's reader hands the receiver's stream messages here.
    void OnStreamAnswer(int result, int videoPort, int bitRate);
    void OnStreamClosed(int reason);
    void OnResumeAccepted();
    void OnTouchBackAnswer(int result, int port);
    void OnReceiverBitRate(int bitRate);
    // The session stops: sending ends without telling the receiver.
    void Shutdown();

private:
    struct State;
    std::shared_ptr<State> state_;
};
