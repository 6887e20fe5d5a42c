#pragma once

// The outputs that encodes are writing, kept in a file in the
// application-data folder ("OutputsBeingWritten.txt", one path a line) so
// that they are known after Kivoset is killed or crashes: its ffmpeg
// programs end with it and leave their outputs incomplete. The next start
// removes them, or keeps them when the preferences keep what a failed encode
// wrote, and notes each in the log.
//
// Main thread only. Only the running program (the one that holds the
// single-instance lock) touches the file. The list is kept in memory and
// read from the file once; the file follows each change on a writer thread
// of its own, in order, so that starting and ending a job never waits for
// the disk.

#include <QString>
#include <QStringList>

namespace OutputsBeingWritten {

QString filePath();

// An encode starts writing `path` / has ended (whatever its outcome; the
// outcome deals with the file itself).
void add(const QString& path);
void remove(const QString& path);

// The outputs listed now.
QStringList list();

// Waits until the file holds the latest list. The program calls it before
// it quits.
void finishWriting();

// Start-up: every output the last run left listed did not finish. Each one
// that exists is removed when `removeIncomplete` is set, else kept; the log
// names each. The list is then empty.
void cleanUpAfterUnexpectedEnd(bool removeIncomplete);

} // namespace OutputsBeingWritten
