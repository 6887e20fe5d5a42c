#include "platform/SystemActions.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

SystemActions* g_replacement = nullptr;

void openFolder(const QString& folder) { QProcess::startDetached(QStringLiteral("xdg-open"), { folder }); }

} // namespace

void SystemActions::suspend() { QDBusConnection::systemBus().send(logindMessage(QStringLiteral("Suspend"))); }

void SystemActions::powerOff() { QDBusConnection::systemBus().send(logindMessage(QStringLiteral("PowerOff"))); }

void SystemActions::reveal(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolder(folder);
        return;
    }
    // The file manager may be started by the bus on demand, so its answer is
    // awaited without blocking; an error reply opens the folder instead.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(showItemsMessage(path)));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [folder](QDBusPendingCallWatcher* call) {
        if (call->isError())
            openFolder(folder);
        call->deleteLater();
    });
}

SystemActions& SystemActions::current()
{
    static SystemActions real;
    return g_replacement ? *g_replacement : real;
}

void SystemActions::setCurrent(SystemActions* actions) { g_replacement = actions; }

QDBusMessage SystemActions::logindMessage(const QString& method)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"), method);
    message << false; // interactive
    return message;
}

QDBusMessage SystemActions::showItemsMessage(const QString& path)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("ShowItems"));
    message << QStringList { QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) }
            << QString(); // startup id
    return message;
}
