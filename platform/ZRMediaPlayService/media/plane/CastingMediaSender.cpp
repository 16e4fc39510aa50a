/*
 * Drives one cast at a time through a CastingStream, with an optional TouchBackChannel beside it.
 * Start builds the stream and gets it running before it takes the place of the previous one, and
 * the calls that adjust a cast go to whichever stream is current. mutex_ guards the two pointers;
 * objects that have to end are moved out under it, told to stop outside it and then passed to
 * MediaThreadReaper.
 */
#include "platform/ZRMediaPlayService/media/plane/CastingMediaSender.h"

#include "platform/ZRMediaPlayService/media/TouchBackChannel.h"
#include "platform/ZRMediaPlayService/media/plane/CastingStream.h"
#include "platform/ZRMediaPlayService/media/plane/MediaThreadReaper.h"
#include "platform/logging/Logger.h"

namespace zr::media {

CastingMediaSender::CastingMediaSender(std::shared_ptr<IMediaSenderEvents> events,
                                       std::shared_ptr<zr::os::WindowSystem> windows,
                                       std::shared_ptr<zr::os::InputInjector> injector)
    : events_(std::move(events)), windows_(std::move(windows)), injector_(std::move(injector)) {}

CastingMediaSender::~CastingMediaSender() { Stop(); }

void CastingMediaSender::Start(const MediaTarget& target) {
    auto stream = std::make_shared<CastingStream>(events_, windows_);
    StreamSettings settings;
    settings.bitRateKbps = BitRateOrDefault(target.bitRate);
    // The resolution choice applies once the views make one; until then
    // the captured size.
    settings.maxHeight = 0;
    // The range is checked before the cast to uint16_t, which would otherwise turn 65537 into port
    // 1. A bad port and a pipeline that will not start are reported alike, and stream_ keeps what
    // it held.
    if (target.port <= 0 || target.port > 65535 ||
        !stream->Pipeline().Start(target.address, uint16_t(target.port),
                                  CaptureTargetFor(target.window, target.mirrorType), settings)) {
        ZRLOG(3, "CastingMediaSender::Start") << "No stream to port " << target.port;
        if (events_)
            events_->OnSenderFailed(kSenderBroken);
        return;
    }
    std::shared_ptr<CastingStream> previous;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Only the swap happens under the lock. The old stream is stopped after the lock is
        // released, so other calls are not held up by it.
        previous = std::move(stream_);
        stream_ = std::move(stream);
    }
    if (previous) {
        // Stop comes before Retire: it silences the old stream's reports, which would otherwise
        // still reach the same events_ object as those of the new stream.
        previous->Stop();
        MediaThreadReaper::Retire(std::move(previous));
    }
}

void CastingMediaSender::Pause() {
    // Held across the pipeline call so that Start or Stop cannot take the stream away in the
    // middle. Without a stream the call does nothing and is not remembered for the next one.
    std::lock_guard<std::mutex> lock(mutex_);
    if (stream_)
        stream_->Pipeline().Pause();
}

void CastingMediaSender::Resume() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stream_)
        stream_->Pipeline().Resume();
}

void CastingMediaSender::Stop() {
    std::shared_ptr<CastingStream> stream;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stream = std::move(stream_);
    }
    // Takes mutex_ itself, and a std::mutex must not be locked twice by one thread, so the scope
    // above has to be closed first. A repeated Stop finds both pointers empty, which lets the
    // destructor call it after an explicit Stop.
    StopTouchBack();
    if (stream) {
        stream->Stop();
        MediaThreadReaper::Retire(std::move(stream));
    }
}

void CastingMediaSender::SwitchSource(HWND window, int mirrorType) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stream_)
        stream_->Pipeline().SwitchTarget(CaptureTargetFor(window, mirrorType));
}

void CastingMediaSender::SetResolution(int resolution) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stream_)
        stream_->Pipeline().SetMaxHeight(MaxHeightForResolution(resolution));
}

void CastingMediaSender::SetBitRate(int bitRate) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stream_)
        stream_->Pipeline().SetBitRate(BitRateOrDefault(bitRate));
}

void CastingMediaSender::SetCaptureMode(bool captureMode) {
    // The stream views' switching mode: the picture is made the same way.
    ZRLOG(1, "CastingMediaSender::SetCaptureMode") << "Capture mode " << captureMode;
}

void CastingMediaSender::RequestKeyFrame() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stream_)
        stream_->Pipeline().RequestKeyFrame();
}

void CastingMediaSender::StartTouchBack(const std::string& address, int port) {
    std::weak_ptr<CastingStream> weakStream;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Weak, so that the touch channel does not prolong the life of a stopped stream. Once the
        // stream is destroyed, lock() gives null and the channel is told there is no geometry.
        weakStream = stream_;
    }
    // The running channel ends before the new port is looked at, so a refused port or a missing
    // injector leaves touch back off.
    StopTouchBack();
    if (port <= 0 || port > 65535 || !injector_)
        return;
    auto channel = std::make_shared<TouchBackChannel>(injector_, [weakStream](TouchPointMapper* m) {
        std::shared_ptr<CastingStream> stream = weakStream.lock();
        return stream && stream->Geometry(m);
    });
    if (!channel->Start(address, uint16_t(port)))
        return;
    // Start ran without the lock, and only a channel that did start is kept.
    std::lock_guard<std::mutex> lock(mutex_);
    touchBack_ = std::move(channel);
}

void CastingMediaSender::StopTouchBack() {
    std::shared_ptr<TouchBackChannel> channel;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        channel = std::move(touchBack_);
    }
    if (channel) {
        channel->Stop();
        MediaThreadReaper::Retire(std::move(channel));
    }
}

}  // namespace zr::media
