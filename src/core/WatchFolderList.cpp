#include "core/WatchFolderList.h"

#include "core/AtomicFile.h"
#include "core/KeyTextStore.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace WatchFolderList {

namespace {

    // Never destroyed: the watch-folder window, a shared instance that ends
    // at the program's exit, empties it last.
    QStringList& watched()
    {
        static auto* folders = new QStringList;
        return *folders;
    }

    QString cleanPath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

} // namespace

QString listFilePath() { return Paths::applicationDataFolder() + QStringLiteral("/watchfolder.dat"); }
QString logFilePath() { return Paths::applicationDataFolder() + QStringLiteral("/watchLog.dat"); }

QString listText(const QList<Folder>& folders)
{
    KeyTextStore::Writer writer;
    writer.addInteger(QStringLiteral("watchfolders"), folders.size());
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const Folder& folder = folders.at(i);
        const QString index = QString::number(i);
        writer.addText(QStringLiteral("path"), folder.path, index);
        writer.addText(QStringLiteral("preset"), folder.preset, index);
        writer.addBoolean(QStringLiteral("enabled"), folder.enabled, index);
    }
    return writer.finish() + u'\n';
}

QList<Folder> parseListText(const QString& text)
{
    const KeyTextStore::Document document(text);
    QList<Folder> folders;
    const int count = int(document.getKeyString(u"watchfolders ").trimmed().toDouble());
    for (int i = 0; i < count; ++i) {
        Folder folder;
        folder.path = document.getKeyString(QStringLiteral("path%1 ").arg(i));
        if (folder.path.isEmpty() || !QFileInfo::exists(folder.path))
            continue;
        folder.preset = document.getKeyString(QStringLiteral("preset%1 ").arg(i));
        folder.enabled = document.getKeyString(QStringLiteral("enabled%1 ").arg(i)) != QStringLiteral("0");
        folders << folder;
    }
    return folders;
}

QList<Folder> load()
{
    QFile file(listFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseListText(QString::fromUtf8(file.readAll()));
}

QString loadLog(bool* found)
{
    QFile file(logFilePath());
    const bool opened = file.open(QIODevice::ReadOnly);
    if (found)
        *found = opened;
    return opened ? QString::fromUtf8(file.readAll()) : QString();
}

bool save(const QList<Folder>& folders, const QString& log, QString* error)
{
    const bool list = AtomicFile::write(listFilePath(), listText(folders).toUtf8(), error);
    const bool logWritten = AtomicFile::write(logFilePath(), log.toUtf8(), list ? error : nullptr);
    return list && logWritten;
}

void setWatchedFolders(const QStringList& folders)
{
    watched().clear();
    for (const QString& folder : folders)
        watched() << cleanPath(folder);
}

QStringList watchedFolders() { return watched(); }

bool insideWatchedFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString clean = cleanPath(path);
    for (const QString& folder : watched()) {
        if (clean == folder || clean.startsWith(folder + u'/'))
            return true;
    }
    return false;
}

} // namespace WatchFolderList
