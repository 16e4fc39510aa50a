#pragma once

#include <memory>
#include <string>

class SessionCore;

// The receiver's screen shown on this PC. The request and its answer go
// over the link; the pictures come through a reverse-screen receiver
// (MediaPlane.h) from the address and port of the answer.
class ReverseScreenService {
public:
    explicit ReverseScreenService(std::shared_ptr<SessionCore> core);
    ~ReverseScreenService();

    // Asks the receiver for its screen; `clientSubType` tells it who asks.
    void Start(int clientSubType);
    void Stop();
    // After an accepting answer: receive the pictures from there.
    void StartReceiving(const std::string& address, int port);

    // The link's reader hands the receiver's answers here.
    void OnAnswer(int result, int videoPort, int screenWidth, int screenHeight);
    void OnClosed();
    void Shutdown();

private:
    struct State;
    std::shared_ptr<State> state_;
};
