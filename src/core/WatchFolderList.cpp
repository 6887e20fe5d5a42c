#include "core/WatchFolderList.h"

#include "core/AtomicFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace WatchFolderList {

namespace {

    const QString kHeader = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"
        "<plist version=\"1.0\">");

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
    const QChar cr(13);
    QString text = kHeader + QStringLiteral("<dict>") + cr;
    text += QStringLiteral("<key>watchfolders %1</key><false/>").arg(folders.size()) + cr;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const Folder& folder = folders.at(i);
        text += QStringLiteral("<key>path%1 ").arg(i) + folder.path + QStringLiteral("</key><false/>") + cr;
        text += QStringLiteral("<key>preset%1 ").arg(i) + folder.preset + QStringLiteral("</key><false/>") + cr;
        text += QStringLiteral("<key>enabled%1 ").arg(i) + (folder.enabled ? u'1' : u'0')
            + QStringLiteral("</key><false/>") + cr;
    }
    text += QStringLiteral("</dict>") + cr + QStringLiteral("</plist>") + cr + u'\n';
    return text;
}

QString keyString(const QString& text, const QString& key)
{
    const qsizetype at = text.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const qsizetype start = at + key.size();
    const qsizetype end = text.indexOf(QStringLiteral("</"), at);
    return end < start ? text.mid(start) : text.mid(start, end - start);
}

QList<Folder> parseListText(const QString& text)
{
    QList<Folder> folders;
    const int count = int(keyString(text, QStringLiteral("watchfolders ")).trimmed().toDouble());
    for (int i = 0; i < count; ++i) {
        Folder folder;
        folder.path = keyString(text, QStringLiteral("path%1 ").arg(i));
        if (folder.path.isEmpty() || !QFileInfo::exists(folder.path))
            continue;
        folder.preset = keyString(text, QStringLiteral("preset%1 ").arg(i));
        folder.enabled = keyString(text, QStringLiteral("enabled%1 ").arg(i)) != QStringLiteral("0");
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
