#pragma once

#include <cstdint>
#include <memory>

class SessionCore;

// Mouse input on the reverse-screen view, sent to the receiver as
// positions relative to the receiver's screen (0..1).
class ReverseControlService {
public:
    explicit ReverseControlService(std::shared_ptr<SessionCore> core);
    ~ReverseControlService();

    // Where the receiver's screen is drawn in the view's coordinates.
    void SetVideoRect(int width, int height, int left, int top);
    void LeftDown(float x, float y);
    void LeftUp(float x, float y);
    void LeftDoubleClick(float x, float y);
    void RightDown(float x, float y);
    void RightUp(float x, float y);
    void Move(float x, float y);
    void Wheel(float dx, float dy);
    void Leave();
    // Nothing more is sent until the next SetEnabled(true).
    void Stop();
    void SetEnabled(bool enabled);

private:
    // `position`: x and y are a point in the view, sent as fractions of
    // the picture; otherwise (the wheel) they go as they are.
    void SendEvent(int8_t kind, float x, float y, bool position);

    struct State;
    std::shared_ptr<State> state_;
};
