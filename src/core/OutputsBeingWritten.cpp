#include "core/OutputsBeingWritten.h"

#include "core/ApplicationLog.h"
#include "core/AtomicFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

namespace OutputsBeingWritten {

namespace {

    QStringList readFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    void writeFile(const QString& path, const QStringList& paths)
    {
        if (paths.isEmpty()) {
            QFile::remove(path);
            return;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        AtomicFile::write(path, (paths.join(u'\n') + u'\n').toUtf8());
    }

    // One writer, so the file takes the lists in the order they were made.
    QThreadPool& writer()
    {
        static QThreadPool* pool = [] {
            auto* made = new QThreadPool;
            made->setMaxThreadCount(1);
            return made;
        }();
        return *pool;
    }

    // The list as the file will hold it once the writer is done, for the
    // file it was read from (the application-data folder can change).
    struct Listed {
        QString file;
        QStringList paths;
    };
    Listed& listed()
    {
        static Listed current;
        return current;
    }

    QStringList& current()
    {
        Listed& l = listed();
        if (l.file != filePath()) {
            finishWriting();
            l.file = filePath();
            l.paths = readFile(l.file);
        }
        return l.paths;
    }

    // The file follows in the background: a job starts, and the next one
    // after it, without waiting for the disk.
    void store()
    {
        const Listed snapshot = listed();
        writer().start([snapshot] { writeFile(snapshot.file, snapshot.paths); });
    }

} // namespace

QString filePath() { return Paths::applicationDataFolder() + QStringLiteral("/OutputsBeingWritten.txt"); }

QStringList list() { return current(); }

void add(const QString& path)
{
    // A path holding a line break cannot be listed; ffmpeg's own outcome
    // still deals with it.
    if (path.isEmpty() || path.contains(u'\n'))
        return;
    current().append(path);
    store();
}

void remove(const QString& path)
{
    if (current().removeOne(path))
        store();
}

void finishWriting() { writer().waitForDone(); }

void cleanUpAfterUnexpectedEnd(bool removeIncomplete)
{
    // What the file says: the last run's list, read anew.
    finishWriting();
    listed() = Listed { filePath(), readFile(filePath()) };
    const QStringList paths = std::exchange(listed().paths, QStringList());
    for (const QString& path : paths) {
        const QFileInfo output(path);
        if (!output.exists() && !output.isSymLink())
            continue;
        if (removeIncomplete && output.isFile() && QFile::remove(path))
            ApplicationLog::addEntry(QStringLiteral("Incomplete output of an earlier run removed : ") + path);
        else
            ApplicationLog::addEntry(QStringLiteral("Incomplete output of an earlier run kept : ") + path);
    }
    writeFile(filePath(), {});
}

} // namespace OutputsBeingWritten
