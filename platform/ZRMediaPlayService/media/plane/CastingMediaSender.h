#pragma once

#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/os/input/InputInjector.h"
#include "platform/os/windowsystem/WindowSystem.h"

#include <memory>
#include <mutex>

namespace zr::media {

class CastingStream;
class TouchBackChannel;

// The session's media sender: a StreamPipeline casting to the receiver's
// video port, and touch back injecting the receiver's touches. Every call
// returns at once; a stopped stream ends on the media reaper's thread.
class CastingMediaSender : public IMediaSender {
public:
    CastingMediaSender(std::shared_ptr<IMediaSenderEvents> events,
                       std::shared_ptr<zr::os::WindowSystem> windows,
                       std::shared_ptr<zr::os::InputInjector> injector);
    ~CastingMediaSender() override;

    void Start(const MediaTarget& target) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void SwitchSource(HWND window, int mirrorType) override;
    void SetResolution(int resolution) override;
    void SetBitRate(int bitRate) override;
    void SetCaptureMode(bool captureMode) override;
    void RequestKeyFrame() override;
    void StartTouchBack(const std::string& address, int port) override;
    void StopTouchBack() override;

private:
    std::shared_ptr<IMediaSenderEvents> events_;
    std::shared_ptr<zr::os::WindowSystem> windows_;
    std::shared_ptr<zr::os::InputInjector> injector_;
    std::mutex mutex_;
    std::shared_ptr<CastingStream> stream_;
    std::shared_ptr<TouchBackChannel> touchBack_;
};

}  // namespace zr::media
