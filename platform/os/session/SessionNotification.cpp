/*
 * Turns logind's Lock and Unlock signals into window messages. Register stores the endpoint, finds
 * the session's object path and connects both signals; after that the Qt event loop calls the
 * slots, which post to the stored endpoint. The setting-change broadcast needs no Register, as it
 * goes to every endpoint of the user.
 */
#include "platform/os/session/SessionNotification.h"

#include "platform/logging/Logger.h"
#include "platform/os/messagebus/WindowMessageBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <unistd.h>

namespace {

const char kLogin1[] = "org.freedesktop.login1";
const char kSessionInterface[] = "org.freedesktop.login1.Session";

// This process's session object; logind's "auto" session when the lookup
// by process fails.
QString SessionPath(QDBusConnection& bus)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kLogin1, "/org/freedesktop/login1",
                                                       "org.freedesktop.login1.Manager",
                                                       "GetSessionByPID");
    // Qt picks the D-Bus type from the C++ type, and GetSessionByPID takes an unsigned 32-bit
    // number.
    call << static_cast<quint32>(getpid());
    // Start-up waits on this answer: logind gives it at once or not at all.
    const QDBusReply<QDBusObjectPath> reply = bus.call(call, QDBus::Block, 2000);
    // An error reply, a timeout and an answer of another type are all invalid here and lead to the
    // fallback path.
    if (reply.isValid())
        return reply.value().path();
    return "/org/freedesktop/login1/session/auto";
}

}  // namespace

uint32_t SessionNotification::WtsSessionChangeMessage()
{
    static const uint32_t message = zr::os::RegisterWindowMessage("WM_WTSSESSION_CHANGE");
    return message;
}

uint32_t SessionNotification::SettingChangeMessage()
{
    static const uint32_t message = zr::os::RegisterWindowMessage("WM_SETTINGCHANGE");
    return message;
}

SessionNotification::SessionNotification(QObject* parent) : QObject(parent) {}

bool SessionNotification::Register(const std::string& endpoint)
{
    endpoint_ = endpoint;
    // Called for its effect: the id is registered before the first signal, even when no bus is
    // found.
    WtsSessionChangeMessage();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        ZRLOG(2, "SessionNotification::Register") << "No system bus, session notices are off";
        return false;
    }
    const QString path = SessionPath(bus);
    // Naming the service limits the match to signals sent by its owner. Both connections are tried
    // even if the first fails, so a false result can still leave one of them active.
    const bool lock = bus.connect(kLogin1, path, kSessionInterface, "Lock", this, SLOT(OnLock()));
    const bool unlock = bus.connect(kLogin1, path, kSessionInterface, "Unlock", this, SLOT(OnUnlock()));
    return lock && unlock;
}

void SessionNotification::OnLock()
{
    // The result is not kept: a post that the window does not take is lost and not repeated.
    zr::os::PostWindowMessage(endpoint_, WtsSessionChangeMessage(), WTS_SESSION_LOCK, 0);
}

void SessionNotification::OnUnlock()
{
    zr::os::PostWindowMessage(endpoint_, WtsSessionChangeMessage(), WTS_SESSION_UNLOCK, 0);
}

int SessionNotification::BroadcastSettingChange()
{
    return zr::os::BroadcastWindowMessage(SettingChangeMessage(), 0, 0);
}
