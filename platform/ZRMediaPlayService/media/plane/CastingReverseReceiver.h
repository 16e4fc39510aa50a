#pragma once

#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/media/ReverseStreamReceiver.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace zr::media {

// The session's reverse-screen receiver: a ReverseStreamReceiver whose
// pictures and silences go to the session's events.
class CastingReverseReceiver : public IReverseReceiver {
public:
    explicit CastingReverseReceiver(std::shared_ptr<IReverseReceiverEvents> events);
    ~CastingReverseReceiver() override;

    void Start(const std::string& address, int port, int screenWidth, int screenHeight) override;
    void Stop() override;

private:
    class Link;
    std::mutex mutex_;
    std::shared_ptr<IReverseReceiverEvents> events_;
    std::shared_ptr<Link> link_;
};

}  // namespace zr::media
