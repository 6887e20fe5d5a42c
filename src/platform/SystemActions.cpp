#include "platform/SystemActions.h"

#include "platform/WorkerThreads.h"

#include "platform/QuietFailures.h"

#include "platform/Paths.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

namespace {

SystemActions* g_replacement = nullptr;

void openFolderWith(const QString& folder)
{
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), { folder }))
        QuietFailures::report(QStringLiteral("Could not show the folder ") + folder);
}

// Plays event `id` of the desktop's sound theme: libcanberra where it is
// installed, else the freedesktop sound file `fileName` through
// PulseAudio or PipeWire; silence where neither exists.
void playThemeSound(const QString& id, const QString& fileName)
{
    const QString canberra = QStandardPaths::findExecutable(QStringLiteral("canberra-gtk-play"));
    if (!canberra.isEmpty()) {
        QProcess::startDetached(canberra, { QStringLiteral("--id=") + id });
        return;
    }
    const QString file = QStringLiteral("/usr/share/sounds/freedesktop/stereo/") + fileName;
    const QString player = QStandardPaths::findExecutable(QStringLiteral("paplay"));
    if (!player.isEmpty() && QFileInfo::exists(file))
        QProcess::startDetached(player, { file });
}

} // namespace

void SystemActions::suspend() { QDBusConnection::systemBus().send(logindMessage(QStringLiteral("Suspend"))); }

void SystemActions::powerOff() { QDBusConnection::systemBus().send(logindMessage(QStringLiteral("PowerOff"))); }

void SystemActions::openWebPage(const QString& url)
{
    // The address is one argument of xdg-open, never a command line.
    QProcess::startDetached(QStringLiteral("xdg-open"), { url });
}

void SystemActions::openFolder(const QString& folder) { openFolderWith(folder); }

void SystemActions::reveal(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolderWith(folder);
        return;
    }
    // The file manager may be started by the bus on demand, so its answer is
    // awaited without blocking; an error reply opens the folder instead.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(showItemsMessage(path)));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [folder](QDBusPendingCallWatcher* call) {
        if (call->isError())
            openFolderWith(folder);
        call->deleteLater();
    });
}

bool SystemActions::moveToTrash(const QString& path) { return QFile::moveToTrash(path); }

void SystemActions::addToMusicLibrary(const QString& path)
{
    const QString folder = Paths::musicFolder();
    if (folder.isEmpty() || !QFileInfo(path).isFile())
        return;
    // A movie can be large: the copy runs beside the event loop. QFile::copy
    // writes a temporary file and renames it, so the folder never holds half
    // a copy, and it never replaces a file that is there.
    auto* copy = QThread::create([path, folder] {
        if (!QDir().mkpath(folder))
            return;
        const QFileInfo source(path);
        QString target = folder + u'/' + source.fileName();
        for (int n = 1; QFileInfo::exists(target); ++n) {
            const QString suffix = source.suffix().isEmpty() ? QString() : u'.' + source.suffix();
            target = folder + u'/' + source.completeBaseName() + QStringLiteral(" %1").arg(n) + suffix;
        }
        if (!QFile::copy(path, target))
            qWarning("%s could not be copied into the music folder", qPrintable(path));
    });
    QObject::connect(copy, &QThread::finished, copy, &QObject::deleteLater);
    // A quitting program waits for the copy to end.
    WorkerThreads::track(copy, [] { });
    copy->start();
}

void SystemActions::playFinishedSound() { playThemeSound(QStringLiteral("complete"), QStringLiteral("complete.oga")); }

void SystemActions::playAlertSound() { playThemeSound(QStringLiteral("bell"), QStringLiteral("bell.oga")); }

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
