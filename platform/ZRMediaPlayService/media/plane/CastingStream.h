#pragma once

#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/media/StreamPipeline.h"
#include "platform/ZRMediaPlayService/media/TouchPointMapper.h"

#include <atomic>
#include <memory>

namespace zr::media {

// The codes this sender gives IMediaSenderEvents::OnSenderFailed.
constexpr int kSenderBroken = 3;  // the connection or the encoder failed

// What the session's mirror types and settings mean for the pipeline.
CaptureTarget CaptureTargetFor(HWND window, int mirrorType);
// The stream views' resolution choice: 0 normal (720 lines at most),
// anything else high (the captured size).
int MaxHeightForResolution(int resolution);
// kbit/s; 0 leaves the default.
int BitRateOrDefault(int bitRate);

// One cast and the observer of its pipeline, kept alive together until the
// pipeline's threads have ended (the pipeline holds the observer by plain
// pointer). Reports go to the session's events until the stream is stopped.
class CastingStream : public StreamPipelineObserver {
public:
    CastingStream(std::shared_ptr<IMediaSenderEvents> events,
                  std::shared_ptr<zr::os::WindowSystem> windows);

    StreamPipeline& Pipeline() { return pipeline_; }
    // Silences the reports and ends the pipeline without waiting.
    void Stop();
    // The geometry touch back needs: what the last picture shows.
    bool Geometry(TouchPointMapper* mapper);

    void OnStreamStarted(int width, int height) override;
    void OnStreamFailed(StreamFailure failure, AreaResult area) override;

private:
    std::shared_ptr<IMediaSenderEvents> events_;
    std::shared_ptr<zr::os::WindowSystem> windows_;
    std::atomic<bool> stopped_{false};
    StreamPipeline pipeline_;
};

}  // namespace zr::media
