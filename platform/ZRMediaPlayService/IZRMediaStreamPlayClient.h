#pragma once

// What the stream-play service reports about a cast, on the session's
// threads (never the GUI thread).
class IZRMediaStreamPlayClient {
public:
    virtual ~IZRMediaStreamPlayClient() = default;

    // The stream could not be started; `retry` true when a new try may work.
    virtual void StreamPlayInitError(bool retry) = 0;
    // The receiver shows as many casts as it can.
    virtual void StreamPlayNoSeat() = 0;
    virtual void StreamPlayRespStart() = 0;
    virtual void StreamPlayRespEnd() = 0;
    virtual void StreamPlayRespRefused() = 0;
    // 1 when touch back was built, else a failure code.
    virtual void StreamPlayTouchBackBuild(int result) = 0;
    virtual void StreamPlayRespResume() = 0;
};
