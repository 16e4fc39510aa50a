/*
 * Ties a window-message endpoint to the Qt event loop: the constructor opens the endpoint and
 * watches its descriptor, and an activation turns the received posts into messageArrived signals,
 * in the order Receive returns them.
 */
#include "zrktwinclient/windows/NativeMessageQueue.h"

#include "platform/logging/Logger.h"
#include "platform/os/messagebus/WindowMessageBus.h"

#include <QSocketNotifier>

#include <cerrno>

struct NativeMessageQueue::Impl {
    explicit Impl(const std::string& name) : endpoint(name) {}
    zr::os::WindowMessageEndpoint endpoint;
};

NativeMessageQueue::NativeMessageQueue(const std::string& endpoint, QObject* parent)
    : QObject(parent), impl_(new Impl(endpoint))
{
    if (!impl_->endpoint.Open()) {
        ZRLOG(3, "NativeMessageQueue::NativeMessageQueue")
            << "Window endpoint " << endpoint << " not opened, errno = " << errno;
        // notifier_ stays null here, so a queue that did not open never emits.
        return;
    }
    notifier_ = new QSocketNotifier(impl_->endpoint.Fd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { ReadPosts(); });
}

NativeMessageQueue::~NativeMessageQueue()
{
    // The notifier goes before impl_ because it watches the endpoint's descriptor; left to
    // QObject's child cleanup, it would outlive the endpoint.
    delete notifier_;
    notifier_ = nullptr;
    delete impl_;
}

bool NativeMessageQueue::IsOpen() const { return impl_->endpoint.Fd() >= 0; }

const std::string& NativeMessageQueue::Endpoint() const { return impl_->endpoint.Name(); }

void NativeMessageQueue::ReadPosts()
{
    for (const zr::os::WindowMessage& message : impl_->endpoint.Receive())
        emit messageArrived(message.message, message.wParam, message.lParam);
}
