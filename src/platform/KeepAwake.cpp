#include "platform/KeepAwake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

#include <unistd.h>

namespace KeepAwake {

namespace {

    bool held = false;
    int lockDescriptor = -1;
    std::function<bool(bool)> backend;

    bool logindInhibit(bool take)
    {
        if (!take) {
            if (lockDescriptor >= 0)
                ::close(lockDescriptor);
            lockDescriptor = -1;
            return true;
        }
        QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected())
            return false;
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
            QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
            QStringLiteral("Inhibit"));
        call << QStringLiteral("sleep:idle") << QStringLiteral("Kivoset") << QStringLiteral("Kivoset is encoding now")
             << QStringLiteral("block");
        const QDBusReply<QDBusUnixFileDescriptor> reply = bus.call(call, QDBus::Block, 2000);
        if (!reply.isValid() || !reply.value().isValid())
            return false;
        // The reply's descriptor closes with it; the lock lives in a copy.
        lockDescriptor = ::dup(reply.value().fileDescriptor());
        return lockDescriptor >= 0;
    }

} // namespace

void set(bool take)
{
    if (take == held)
        return;
    const bool done = backend ? backend(take) : logindInhibit(take);
    held = take && done;
}

bool isHeld() { return held; }

void setBackend(std::function<bool(bool)> b)
{
    backend = std::move(b);
    held = false;
}

} // namespace KeepAwake
