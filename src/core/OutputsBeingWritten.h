#pragma once

// The outputs that encodes are writing, kept in a file in the
// application-data folder ("OutputsBeingWritten.txt") so that they are known
// after Kivoset is killed or crashes: its ffmpeg programs end with it and
// leave their outputs incomplete. The next start removes them, or keeps them
// when the preferences keep what a failed encode wrote, and notes each in the
// log.
//
// Each entry names its program (process id and the kernel's start time of
// that process) and the output as last seen (size and modification time,
// refreshed while ffmpeg writes). The clean-up touches only entries of a
// program that no longer runs, and only a file that is still the one that
// program left: not smaller than recorded, modified no earlier than
// recorded and no later than shortly after the last record. A file the user
// put there since, or one another program still writes, stays.
//
// The file is a JSON object; a file of an older version (one path a line,
// no owner) is read, and its outputs are kept and logged, never removed.
// Paths may hold any character, line breaks included.
//
// Main thread only. The list is kept in memory and read from the file once;
// the file follows each change on a writer thread of its own, in order, so
// that starting and ending a job never waits for the disk.

#include <QList>
#include <QString>
#include <QStringList>

namespace OutputsBeingWritten {

QString filePath();

// How long after its last record a killed run's output may still have been
// written to (ffmpeg ends with the program, a moment later).
constexpr qint64 kWrittenAfterRecordMs = 10000;
// How often a refresh of a growing output reaches the file at most.
constexpr qint64 kRefreshStoreMs = 2000;

struct Entry {
    QString path;
    qint64 pid = 0; // 0: unknown (a file of an older version)
    qint64 started = 0; // the process's start time (RunningProcesses::startTimeOf)
    qint64 size = -1; // -1: the file did not exist when recorded
    qint64 modifiedMs = -1; // ms since the epoch; -1 as for size
    qint64 recordedMs = 0; // when the entry was last recorded
};

// An encode starts writing `path` / has ended or its output is complete
// (the outcome deals with the file itself).
void add(const QString& path);
void remove(const QString& path);
// Records the size and modification time `path` has now; the file follows
// at most every kRefreshStoreMs.
void refresh(const QString& path);

// The outputs listed now.
QStringList list();
QList<Entry> entries();

// The text of the file for `entries`, and the entries of a file's text (also
// of the older one-path-a-line form).
QByteArray fileText(const QList<Entry>& entries);
QList<Entry> entriesOfText(const QByteArray& text);

// Waits until the file holds the latest list. The program calls it before
// it quits.
void finishWriting();

// Start-up: every output a program that has ended left listed did not
// finish. Each one that exists and is still what that program left is
// removed when `removeIncomplete` is set, else kept; the log names each.
// Entries of programs that still run stay listed.
void cleanUpAfterUnexpectedEnd(bool removeIncomplete);

} // namespace OutputsBeingWritten
