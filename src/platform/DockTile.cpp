#include "platform/DockTile.h"

#include "platform/QuietFailures.h"

#include <QDBusConnection>

namespace DockTile {

namespace {

    void send(const QVariantMap& properties)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            QuietFailures::reportOnce(QStringLiteral("launcher"),
                QStringLiteral("Launcher progress not shown: no desktop session bus"));
            return;
        }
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

void setProgress(double fraction, qint64 count)
{
    send({ { QStringLiteral("progress"), qBound(0.0, fraction, 1.0) }, { QStringLiteral("progress-visible"), true },
        { QStringLiteral("count"), count }, { QStringLiteral("count-visible"), count > 0 } });
}

void resetProgress()
{
    send({ { QStringLiteral("progress-visible"), false }, { QStringLiteral("count-visible"), false } });
}

void requestAttention() { send({ { QStringLiteral("urgent"), true } }); }

} // namespace DockTile
