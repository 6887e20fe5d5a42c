#include "platform/RecentItems.h"

#include "platform/Paths.h"

#include <QFile>
#include <QSaveFile>

namespace RecentItems {

namespace {

    QStringList& list()
    {
        static QStringList paths;
        return paths;
    }

    QString& storeFile()
    {
        static QString path;
        return path;
    }

    // A failed write keeps the old file whole; the list in memory stays.
    void store()
    {
        if (storeFile().isEmpty())
            return;
        QSaveFile file(storeFile());
        if (!file.open(QIODevice::WriteOnly))
            return;
        QByteArray bytes;
        for (const QString& path : std::as_const(list()))
            bytes += path.toUtf8() + '\n';
        file.write(bytes);
        file.commit();
    }

} // namespace

void addToRecentMenu(const QString& path)
{
    if (path.isEmpty())
        return;
    list().removeAll(path);
    list().prepend(path);
    while (list().size() > kMaximumEntries)
        list().removeLast();
    store();
}

QStringList entries() { return list(); }

void clear()
{
    list().clear();
    store();
}

void keepIn(const QString& filePath)
{
    storeFile() = filePath;
    if (filePath.isEmpty())
        return;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QStringList read;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // A path may hold any character but a line feed.
        const QString path = QString::fromUtf8(line);
        if (!path.isEmpty() && !read.contains(path) && read.size() < kMaximumEntries)
            read << path;
    }
    list() = read;
}

QString defaultFilePath() { return Paths::applicationDataFolder() + QStringLiteral("/RecentItems.txt"); }

} // namespace RecentItems
