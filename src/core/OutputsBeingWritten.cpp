#include "core/OutputsBeingWritten.h"

#include "core/ApplicationLog.h"
#include "core/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/RunningProcesses.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>

namespace OutputsBeingWritten {

namespace {

    qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

    // The output as it is now: size and modification time, -1 when absent.
    void recordState(Entry& entry)
    {
        const QFileInfo file(entry.path);
        if (file.exists()) {
            entry.size = file.size();
            entry.modifiedMs = file.lastModified().toMSecsSinceEpoch();
        } else {
            entry.size = -1;
            entry.modifiedMs = -1;
        }
        entry.recordedMs = nowMs();
    }

    QList<Entry> readFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return entriesOfText(file.readAll());
    }

    void writeFile(const QString& path, const QList<Entry>& entries)
    {
        if (entries.isEmpty()) {
            QFile::remove(path);
            return;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        AtomicFile::write(path, fileText(entries));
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
        QList<Entry> entries;
    };
    Listed& listed()
    {
        static Listed current;
        return current;
    }

    QList<Entry>& current()
    {
        Listed& l = listed();
        if (l.file != filePath()) {
            finishWriting();
            l.file = filePath();
            l.entries = readFile(l.file);
        }
        return l.entries;
    }

    QElapsedTimer& sinceRefreshStored()
    {
        static QElapsedTimer timer;
        return timer;
    }

    // The file follows in the background: a job starts, and the next one
    // after it, without waiting for the disk.
    void store()
    {
        const Listed snapshot = listed();
        writer().start([snapshot] { writeFile(snapshot.file, snapshot.entries); });
        sinceRefreshStored().start();
    }

    struct Owner {
        qint64 pid;
        qint64 started;
    };
    const Owner& thisProgram()
    {
        static const Owner owner { QCoreApplication::applicationPid(),
            RunningProcesses::startTimeOf(QCoreApplication::applicationPid()) };
        return owner;
    }

    bool ownerRuns(const Entry& entry)
    {
        return entry.pid > 0 && RunningProcesses::startTimeOf(entry.pid) == entry.started;
    }

    // The file is still what the ended program left: it grew at most, and
    // was last written between its record and a moment after the last one.
    bool stillAsLeft(const Entry& entry, const QFileInfo& file)
    {
        if (entry.pid <= 0 || !file.isFile())
            return false;
        const qint64 modified = file.lastModified().toMSecsSinceEpoch();
        // File systems keep modification times to a second on some disks.
        constexpr qint64 kTimeGrainMs = 1000;
        const qint64 earliest = entry.modifiedMs >= 0 ? entry.modifiedMs : entry.recordedMs - kTimeGrainMs;
        return file.size() >= std::max<qint64>(entry.size, 0) && modified >= earliest - kTimeGrainMs
            && modified <= entry.recordedMs + kWrittenAfterRecordMs;
    }

} // namespace

QString filePath() { return Paths::applicationDataFolder() + QStringLiteral("/OutputsBeingWritten.txt"); }

QByteArray fileText(const QList<Entry>& entries)
{
    QJsonArray outputs;
    for (const Entry& entry : entries) {
        outputs.append(QJsonObject { { QStringLiteral("path"), entry.path },
            { QStringLiteral("pid"), entry.pid }, { QStringLiteral("started"), entry.started },
            { QStringLiteral("size"), entry.size }, { QStringLiteral("modified"), entry.modifiedMs },
            { QStringLiteral("recorded"), entry.recordedMs } });
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("outputs"), outputs } }).toJson(QJsonDocument::Indented);
}

QList<Entry> entriesOfText(const QByteArray& text)
{
    QList<Entry> entries;
    if (text.trimmed().startsWith('{')) {
        const QJsonArray outputs = QJsonDocument::fromJson(text).object().value(QStringLiteral("outputs")).toArray();
        for (const QJsonValue& value : outputs) {
            const QJsonObject object = value.toObject();
            Entry entry;
            entry.path = object.value(QStringLiteral("path")).toString();
            entry.pid = object.value(QStringLiteral("pid")).toInteger();
            entry.started = object.value(QStringLiteral("started")).toInteger();
            entry.size = object.value(QStringLiteral("size")).toInteger(-1);
            entry.modifiedMs = object.value(QStringLiteral("modified")).toInteger(-1);
            entry.recordedMs = object.value(QStringLiteral("recorded")).toInteger();
            if (!entry.path.isEmpty())
                entries << entry;
        }
        return entries;
    }
    // An older version's file: one path a line, no owner.
    for (const QString& line : QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts))
        entries << Entry { line };
    return entries;
}

QList<Entry> entries() { return current(); }

QStringList list()
{
    QStringList paths;
    for (const Entry& entry : current())
        paths << entry.path;
    return paths;
}

void add(const QString& path)
{
    if (path.isEmpty())
        return;
    Entry entry { path, thisProgram().pid, thisProgram().started };
    recordState(entry);
    current().append(entry);
    store();
}

void remove(const QString& path)
{
    QList<Entry>& entries = current();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).path == path && entries.at(i).pid == thisProgram().pid) {
            entries.removeAt(i);
            store();
            return;
        }
    }
}

void refresh(const QString& path)
{
    for (Entry& entry : current()) {
        if (entry.path != path || entry.pid != thisProgram().pid)
            continue;
        const qint64 size = entry.size;
        const qint64 modified = entry.modifiedMs;
        recordState(entry);
        if ((size != entry.size || modified != entry.modifiedMs)
            && (!sinceRefreshStored().isValid() || sinceRefreshStored().elapsed() >= kRefreshStoreMs))
            store();
        return;
    }
}

void finishWriting() { writer().waitForDone(); }

void cleanUpAfterUnexpectedEnd(bool removeIncomplete)
{
    // What the file says, read anew.
    finishWriting();
    const QList<Entry> found = readFile(filePath());
    QList<Entry> stay;
    for (const Entry& entry : found) {
        if (ownerRuns(entry)) {
            stay << entry;
            continue;
        }
        const QFileInfo output(entry.path);
        if (!output.exists() && !output.isSymLink())
            continue;
        if (removeIncomplete && stillAsLeft(entry, output) && QFile::remove(entry.path))
            ApplicationLog::addEntry(QStringLiteral("Incomplete output of an earlier run removed : ") + entry.path);
        else
            ApplicationLog::addEntry(QStringLiteral("Incomplete output of an earlier run kept : ") + entry.path);
    }
    listed() = Listed { filePath(), stay };
    writeFile(filePath(), stay);
}

} // namespace OutputsBeingWritten
