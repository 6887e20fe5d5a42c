#include "platform/DockTile.h"

#include <QDBusConnection>

namespace DockTile {

namespace {

    void send(const QVariantMap& properties)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected())
            bus.send(updateMessage(properties));
    }

} // namespace

QDBusMessage updateMessage(const QVariantMap& properties)
{
    QDBusMessage message = QDBusMessage::createSignal(QStringLiteral("/org/kivoset/LauncherEntry"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    message << QStringLiteral("application://kivoset.desktop") << properties;
    return message;
}

void resetProgress() { send({ { QStringLiteral("progress-visible"), false } }); }

void requestAttention() { send({ { QStringLiteral("urgent"), true } }); }

} // namespace DockTile
