#include "platform/ZRMediaPlayService/MediaPlane.h"

#include <mutex>

namespace {

struct Installed {
    std::mutex mutex;
    MediaSenderFactory sender;
    ReverseReceiverFactory reverseReceiver;
    WindowLister windowLister;
};

Installed& Plane()
{
    static Installed installed;
    return installed;
}

}  // namespace

void MediaPlane::InstallSenderFactory(MediaSenderFactory factory)
{
    std::lock_guard<std::mutex> lock(Plane().mutex);
    Plane().sender = std::move(factory);
}

void MediaPlane::InstallReverseReceiverFactory(ReverseReceiverFactory factory)
{
    std::lock_guard<std::mutex> lock(Plane().mutex);
    Plane().reverseReceiver = std::move(factory);
}

void MediaPlane::InstallWindowLister(WindowLister lister)
{
    std::lock_guard<std::mutex> lock(Plane().mutex);
    Plane().windowLister = std::move(lister);
}

bool MediaPlane::HasSender()
{
    std::lock_guard<std::mutex> lock(Plane().mutex);
    return static_cast<bool>(Plane().sender);
}

std::unique_ptr<IMediaSender> MediaPlane::MakeSender(std::shared_ptr<IMediaSenderEvents> events)
{
    MediaSenderFactory factory;
    {
        std::lock_guard<std::mutex> lock(Plane().mutex);
        factory = Plane().sender;
    }
    return factory ? factory(std::move(events)) : nullptr;
}

std::unique_ptr<IReverseReceiver> MediaPlane::MakeReverseReceiver(std::shared_ptr<IReverseReceiverEvents> events)
{
    ReverseReceiverFactory factory;
    {
        std::lock_guard<std::mutex> lock(Plane().mutex);
        factory = Plane().reverseReceiver;
    }
    return factory ? factory(std::move(events)) : nullptr;
}

std::vector<WindowCaptureinfo> MediaPlane::ListWindows()
{
    WindowLister lister;
    {
        std::lock_guard<std::mutex> lock(Plane().mutex);
        lister = Plane().windowLister;
    }
    return lister ? lister() : std::vector<WindowCaptureinfo>();
}
