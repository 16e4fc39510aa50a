/*
 * Connects the session to a reverse screen by giving each connection a Link, which owns a
 * ReverseStreamReceiver and translates its callbacks into session events. Start replaces any
 * earlier link, and Stop detaches the current one under mutex_, silences it and leaves its
 * destruction to MediaThreadReaper. Callbacks can still arrive while a link is ending, so the link
 * checks its own stopped flag before it reports.
 */
#include "platform/ZRMediaPlayService/media/plane/CastingReverseReceiver.h"

#include "platform/ZRMediaPlayService/media/plane/MediaThreadReaper.h"
#include "platform/logging/Logger.h"

namespace zr::media {

// One reverse-screen connection and the observer of its receiver, alive
// together until the receiving thread has ended.
class CastingReverseReceiver::Link : public ReverseStreamObserver {
public:
    Link(std::shared_ptr<IReverseReceiverEvents> events, int width, int height)
        : events_(std::move(events)), width_(width), height_(height), receiver_(this) {}

    ReverseStreamReceiver& Receiver() { return receiver_; }
    void Stop() {
        // Set before the receiver is stopped, so that whatever it still delivers on its way out is
        // dropped.
        stopped_ = true;
        receiver_.Stop();
    }

    void OnReverseFrame(int width, int height, uint8_t** planes, int* pitches) override {
        if (stopped_.load())
            return;
        // exchange returns the old value, so the first frame alone announces the connection. A
        // size given to Start wins over the picture's, side by side: 1920 by 0 with a 1280 by 720
        // picture is announced as 1920 by 720.
        if (!announced_.exchange(true))
            events_->OnConnected(width_ > 0 ? width_ : width, height_ > 0 ? height_ : height);
        events_->OnFrame(width, height, planes, pitches);
    }
    void OnReverseTimeout() override {
        if (!stopped_.load())
            events_->OnDataTimeout();
    }
    void OnReverseClosed(bool connectFailed) override {
        ZRLOG(2, "CastingReverseReceiver::OnReverseClosed")
            << (connectFailed ? "The reverse screen could not be reached"
                              : "The receiver ended the reverse screen");
        // A connection that could not be made is passed on as a data timeout; one that ended later
        // is only logged.
        if (!stopped_.load() && connectFailed)
            events_->OnDataTimeout();
    }

private:
    std::shared_ptr<IReverseReceiverEvents> events_;
    const int width_, height_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> announced_{false};
    // Declared last, so it is built after the events and flags its callbacks use and destroyed
    // before them.
    ReverseStreamReceiver receiver_;
};

CastingReverseReceiver::CastingReverseReceiver(std::shared_ptr<IReverseReceiverEvents> events)
    : events_(std::move(events)) {}

CastingReverseReceiver::~CastingReverseReceiver() { Stop(); }

void CastingReverseReceiver::Start(const std::string& address, int port, int screenWidth,
                                   int screenHeight) {
    Stop();
    // Missing events are refused here, which is why Link can call events_ without a check.
    if (!events_ || port <= 0 || port > 65535) {
        ZRLOG(3, "CastingReverseReceiver::Start") << "No reverse screen at port " << port;
        if (events_)
            events_->OnDataTimeout();
        return;
    }
    auto link = std::make_shared<Link>(events_, screenWidth, screenHeight);
    link->Receiver().Start(address, uint16_t(port));
    std::lock_guard<std::mutex> lock(mutex_);
    link_ = std::move(link);
}

void CastingReverseReceiver::Stop() {
    std::shared_ptr<Link> link;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        link = std::move(link_);
    }
    if (link) {
        link->Stop();
        MediaThreadReaper::Retire(std::move(link));
    }
}

}  // namespace zr::media
