#include "core/OutputsBeingWritten.h"

#include "core/ApplicationLog.h"
#include "core/AtomicFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace OutputsBeingWritten {

namespace {

    QStringList read()
    {
        QFile file(filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    void write(const QStringList& paths)
    {
        if (paths.isEmpty()) {
            QFile::remove(filePath());
            return;
        }
        QDir().mkpath(QFileInfo(filePath()).absolutePath());
        AtomicFile::write(filePath(), (paths.join(u'\n') + u'\n').toUtf8());
    }

} // namespace

QString filePath() { return Paths::applicationDataFolder() + QStringLiteral("/OutputsBeingWritten.txt"); }

QStringList list() { return read(); }

void add(const QString& path)
{
    // A path holding a line break cannot be listed; ffmpeg's own outcome
    // still deals with it.
    if (path.isEmpty() || path.contains(u'\n'))
        return;
    QStringList paths = read();
    paths.append(path);
    write(paths);
}

void remove(const QString& path)
{
    QStringList paths = read();
    if (paths.removeOne(path))
        write(paths);
}

void cleanUpAfterUnexpectedEnd(bool removeIncomplete)
{
    const QStringList paths = read();
    for (const QString& path : paths) {
        const QFileInfo output(path);
        if (!output.exists() && !output.isSymLink())
            continue;
        if (removeIncomplete && output.isFile() && QFile::remove(path))
            ApplicationLog::addEntry(QStringLiteral("Incomplete output of an earlier run removed : ") + path);
        else
            ApplicationLog::addEntry(QStringLiteral("Incomplete output of an earlier run kept : ") + path);
    }
    write({});
}

} // namespace OutputsBeingWritten
