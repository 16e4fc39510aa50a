/*
 * Turns SIGTERM and SIGINT into a normal end of the event loop by way of a pipe: the handler
 * writes, the notifier wakes the loop, and OnSignal drains the pipe and calls exit. The pipe is
 * global to the process, so two instances must not exist at once.
 */
#include "zrktwinclient/QuitOnSignals.h"

#include "platform/logging/Logger.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

int gPipe[2] = {-1, -1};

void WriteSignal(int number)
{
    // write may change errno, and the interrupted code could be about to read it.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    (void)!write(gPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

QuitOnSignals::QuitOnSignals()
{
    // Non-blocking at both ends: a full pipe cannot hang the handler, and OnSignal's read loop
    // ends once the pipe is empty. Without a pipe no handler is installed.
    if (pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        ZRLOG(3, "QuitOnSignals::QuitOnSignals") << "no pipe for the quit signals";
        return;
    }
    notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { OnSignal(); });
    struct sigaction action {};
    action.sa_handler = &WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

QuitOnSignals::~QuitOnSignals()
{
    // The handlers go first, so that no later signal writes to a closed descriptor; the notifier
    // goes before the descriptor it watches.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    delete notifier_;
    for (int& fd : gPipe) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

void QuitOnSignals::OnSignal()
{
    unsigned char number = 0;
    while (read(gPipe[0], &number, 1) == 1) {
        ZRLOG(1, "QuitOnSignals::OnSignal") << "Quit on signal " << int(number);
    }
    QCoreApplication::exit(0);
}
