/*
 * Keeps one process-wide set of factories and hands out the senders, reverse-screen receivers and
 * window lists they make. Each query first runs a pending loader, then copies its factory under
 * `mutex` and calls the copy with the lock released, so a slow factory holds up no other thread
 * and may itself install another. A kind that was not installed gives null or an empty list.
 */
#include "platform/ZRMediaPlayService/MediaPlane.h"

#include <mutex>

namespace {

struct Installed {
    // Held while a loader runs; taken before `mutex`, never after it.
    std::mutex loading;
    std::function<void()> loader;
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

// Runs an installed loader once, before the factories are looked at.
void LoadIfNeeded()
{
    // Held until the loader has returned, so a second thread cannot find the factories still
    // empty. The loader itself must not call a query: that would lock `loading` twice on one
    // thread.
    std::lock_guard<std::mutex> loading(Plane().loading);
    std::function<void()> loader;
    {
        std::lock_guard<std::mutex> lock(Plane().mutex);
        loader = std::move(Plane().loader);
        // A moved-from std::function may still hold something; clearing it is what makes the
        // loader run once.
        Plane().loader = nullptr;
    }
    // Called with `mutex` free, because the Install functions a loader calls lock it.
    if (loader)
        loader();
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

void MediaPlane::InstallLoader(std::function<void()> loader)
{
    std::lock_guard<std::mutex> lock(Plane().mutex);
    Plane().loader = std::move(loader);
}

bool MediaPlane::HasSender()
{
    LoadIfNeeded();
    std::lock_guard<std::mutex> lock(Plane().mutex);
    return static_cast<bool>(Plane().sender);
}

std::unique_ptr<IMediaSender> MediaPlane::MakeSender(std::shared_ptr<IMediaSenderEvents> events)
{
    LoadIfNeeded();
    MediaSenderFactory factory;
    {
        std::lock_guard<std::mutex> lock(Plane().mutex);
        factory = Plane().sender;
    }
    return factory ? factory(std::move(events)) : nullptr;
}

std::unique_ptr<IReverseReceiver> MediaPlane::MakeReverseReceiver(std::shared_ptr<IReverseReceiverEvents> events)
{
    LoadIfNeeded();
    ReverseReceiverFactory factory;
    {
        std::lock_guard<std::mutex> lock(Plane().mutex);
        factory = Plane().reverseReceiver;
    }
    return factory ? factory(std::move(events)) : nullptr;
}

std::vector<WindowCaptureinfo> MediaPlane::ListWindows()
{
    LoadIfNeeded();
    WindowLister lister;
    {
        std::lock_guard<std::mutex> lock(Plane().mutex);
        lister = Plane().windowLister;
    }
    return lister ? lister() : std::vector<WindowCaptureinfo>();
}
