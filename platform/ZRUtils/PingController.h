#pragma once

#include "platform/ZRUtils/DetachedThread.h"

#include <memory>
#include <string>

namespace ZRUtils {

// Sends one ICMP echo to an address on a thread of its own and logs the
// round trip; a newer request replaces one not yet sent. Callers never
// wait.
class PingController : public DetachedThread {
public:
    PingController();
    ~PingController() override;

    bool Start() override;
    // Dotted IPv4 address; anything else is refused with a log line.
    void Ping(const std::string& address);
    // Round trip of the last answered echo in milliseconds, -1 when none.
    int LastRoundTripMs() const;

protected:
    void OnStopWorking() override;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace ZRUtils
