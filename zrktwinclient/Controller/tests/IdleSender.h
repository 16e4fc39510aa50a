#pragma once

#include "platform/ZRMediaPlayService/MediaPlane.h"

// A stand-in media sender that sends nothing: the stream requests go to
// the receiver, no picture follows.
struct IdleSender : IMediaSender {
    void Start(const MediaTarget&) override {}
    void Pause() override {}
    void Resume() override {}
    void Stop() override {}
    void SwitchSource(HWND, int) override {}
    void SetResolution(int) override {}
    void SetBitRate(int) override {}
    void SetCaptureMode(bool) override {}
    void RequestKeyFrame() override {}
    void StartTouchBack(const std::string&, int) override {}
    void StopTouchBack() override {}
};
