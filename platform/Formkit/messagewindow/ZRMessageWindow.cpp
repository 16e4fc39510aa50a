/*
 * Turns posts on the window-message bus into Qt signals. A socket notifier on the endpoint's
 * descriptor wakes ReceivePosts from the event loop, which compares each post with the two numbers
 * registered in the constructor. When the endpoint does not open, no notifier is made and no
 * signal is sent.
 */
#include "platform/Formkit/messagewindow/ZRMessageWindow.h"

#include "platform/logging/Logger.h"
#include "platform/os/messagebus/WindowMessage.h"

#include <QSocketNotifier>

ZRMessageWindow::ZRMessageWindow(const std::string& endpointName, QObject* parent)
    : QObject(parent), endpoint(endpointName),
      showNormalMessage(zr::os::RegisterWindowMessage(kShowNormalMessageName)),
      exitProgramMessage(zr::os::RegisterWindowMessage(kExitProgramMessageName))
{
    if (!endpoint.Open()) {
        ZRLOG(2, "ZRMessageWindow::ZRMessageWindow") << "no message window: " << endpointName;
        return;
    }
    notifier = new QSocketNotifier(endpoint.Fd(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &ZRMessageWindow::ReceivePosts);
}

ZRMessageWindow::~ZRMessageWindow()
{
    // Deleted before Close, so the notifier does not watch a closed descriptor; as a child object
    // it would otherwise live until QObject's destructor.
    delete notifier;
    endpoint.Close();
}

void ZRMessageWindow::ReceivePosts()
{
    for (const zr::os::WindowMessage& post : endpoint.Receive()) {
        if (post.message == showNormalMessage)
            emit ShowNormalSgl();
        else if (post.message == exitProgramMessage)
            emit ExitProgramSgl();
        else
            ZRLOG(2, "ZRMessageWindow::ReceivePosts") << "ignored message " << post.message;
    }
}

#include "moc_ZRMessageWindow.cpp"
