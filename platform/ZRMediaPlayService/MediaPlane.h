#pragma once

#include "platform/ZRMediaPlayService/ZRMediaTypes.h"
#include "shared/WindowCaptureinfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The seams between the session's control plane and the media plane
// (capture, encoding and sending; receiving and decoding the reverse
// screen; the list of castable windows). The media plane installs its
// factories once at start-up; a session without them says so honestly
// (StreamPlayInitError, ReverseReceiveDataTimeOut) instead of pretending.

// What a media sender reports; may be called on any of its threads.
class IMediaSenderEvents {
public:
    virtual ~IMediaSenderEvents() = default;
    // The picture connection is up and the first key frame went out.
    virtual void OnSending() = 0;
    // Sending broke off; `code` as StreamPlayDecodeError takes it
    // (3 and more: the connection or the encoder failed), or
    // kSenderNothingToCapture.
    virtual void OnSenderFailed(int code) = 0;
};

// There is nothing to cast: no extended screen (the virtual monitor
// program has not placed one), or the cast window is gone. The stream
// ends as one that could not start.
constexpr int kSenderNothingToCapture = 0;

struct MediaTarget {
    std::string address;  // the receiver, dotted
    int port = 0;         // from the receiver's stream answer
    HWND window = 0;      // 0: the desktop or the extended desktop
    bool isDocument = false;
    int mirrorType = MirrorDesktop;
    int resolution = 0;   // 0: as the settings say
    int bitRate = 0;      // kbit/s, 0: the sender's choice
    bool captureMode = false;
};

// Captures, encodes and sends one stream. Every call returns at once.
class IMediaSender {
public:
    virtual ~IMediaSender() = default;
    virtual void Start(const MediaTarget& target) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;  // with a key frame
    virtual void Stop() = 0;
    virtual void SwitchSource(HWND window, int mirrorType) = 0;  // with a key frame
    virtual void SetResolution(int resolution) = 0;
    virtual void SetBitRate(int bitRate) = 0;
    virtual void SetCaptureMode(bool captureMode) = 0;
    virtual void RequestKeyFrame() = 0;
    // Touch back: the receiver's input comes from this port and is injected here.
    virtual void StartTouchBack(const std::string& address, int port) = 0;
    virtual void StopTouchBack() = 0;
};

// What a reverse-screen receiver reports. OnFrame runs on its decoding
// thread and the planes are valid only during the call.
class IReverseReceiverEvents {
public:
    virtual ~IReverseReceiverEvents() = default;
    virtual void OnConnected(int width, int height) = 0;
    virtual void OnFrame(int width, int height, uint8_t** planes, int* pitches) = 0;
    virtual void OnDataTimeout() = 0;
};

class IReverseReceiver {
public:
    virtual ~IReverseReceiver() = default;
    virtual void Start(const std::string& address, int port, int screenWidth, int screenHeight) = 0;
    virtual void Stop() = 0;
};

using MediaSenderFactory = std::function<std::unique_ptr<IMediaSender>(std::shared_ptr<IMediaSenderEvents>)>;
using ReverseReceiverFactory =
    std::function<std::unique_ptr<IReverseReceiver>(std::shared_ptr<IReverseReceiverEvents>)>;
// What can be cast: the desktop (with the screen's rectangle), the
// extended desktop, then the application windows.
using WindowLister = std::function<std::vector<WindowCaptureinfo>()>;

class MediaPlane {
public:
    // Each replaces what was installed; an empty function removes it.
    static void InstallSenderFactory(MediaSenderFactory factory);
    static void InstallReverseReceiverFactory(ReverseReceiverFactory factory);
    static void InstallWindowLister(WindowLister lister);
    // A plane loaded on first need: `loader` runs once, on the first
    // thread that asks for any of them (HasSender, MakeSender,
    // MakeReverseReceiver, ListWindows) and installs them; other threads
    // asking meanwhile wait for it. A loader that installs nothing leaves
    // the session without them, as if none had been installed.
    static void InstallLoader(std::function<void()> loader);

    static bool HasSender();
    // Empty when none is installed.
    static std::unique_ptr<IMediaSender> MakeSender(std::shared_ptr<IMediaSenderEvents> events);
    static std::unique_ptr<IReverseReceiver> MakeReverseReceiver(std::shared_ptr<IReverseReceiverEvents> events);
    static std::vector<WindowCaptureinfo> ListWindows();
};
